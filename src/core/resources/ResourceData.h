#pragma once

#include <any>
#include <deque>
#include <string>
#include <vector>

#include "core/resources/AssetManager.h"
#include "engine/core/Delegate.h"

// Completion of one request: (request id, the caller's parameter).
using AssetLoadFinish = engine::Delegate<void(int resid, const std::any& param)>;
// Progress of one request, 0 to 1.
using AssetLoadProgress = engine::Delegate<void(int resid, const std::any& param, float progress)>;
// A completion with one parameter, for callers' own completions (the table loader, screens).
using ResourceLoadFinish = engine::Delegate<void(const std::any& param)>;

// The registry's record of one requested name: the delivered object and the callbacks of the
// requests still waiting, each with its own id and parameter, in request order.
class ResourceData {
 public:
  struct PendingFinish {
    int id = 0;
    std::any param;
    AssetLoadFinish callBack;
  };
  struct PendingProgress {
    int id = 0;
    std::any param;
    AssetLoadProgress callBack;
  };

  std::string m_szAssetName;
  ResObject m_resObject;  // empty until the first delivery
  std::vector<PendingProgress> m_ProgressCallBack;
  std::deque<PendingFinish> m_callBackList;
};
