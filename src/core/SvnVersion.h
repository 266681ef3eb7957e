#pragma once

// The build's revision number. Nothing reads it.
class SvnVersion {
 public:
  static constexpr int SvnVersionID = 18132;
};
