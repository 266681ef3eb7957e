#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "core/QuickList.h"
#include "engine/core/Delegate.h"
#include "engine/core/Log.h"

// The reset interface of a pooled kind: run when an object is given back to its pool.
class IPooledObjSupporter {
 public:
  virtual ~IPooledObjSupporter() = default;
  virtual void Reset() = 0;
};

// The disposal interface: run when a pool destroys an object for good.
class IDisposable {
 public:
  virtual ~IDisposable() = default;
  virtual void Dispose() = 0;
};

// A notification of a pool, without arguments.
using CallBackObjPool = engine::Delegate<void()>;

// A pool of reusable objects of one kind T.
template <class T>
class IObjectPool {
 public:
  using Factory = std::function<std::unique_ptr<T>()>;
  virtual ~IObjectPool() = default;
  virtual void AddPoolShrinked(const CallBackObjPool& callback) = 0;
  virtual void RemovePoolShrinked(const CallBackObjPool& callback) = 0;
  virtual void AddMemoryUseOut(const CallBackObjPool& callback) = 0;
  virtual void RemoveMemoryUseOut(const CallBackObjPool& callback) = 0;
  virtual int MinObjCount() const = 0;
  virtual int MaxObjCount() const = 0;
  virtual int CurObjCount() const = 0;
  virtual int IdleObjCount() const = 0;
  virtual bool Initialize(std::string kindName, Factory factory, int minNum, int maxNum) = 0;
  virtual T* RentObject() = 0;
  virtual void GiveBackObject(int objHashCode) = 0;
  virtual void Dispose() = 0;
};

// Keeps objects of one kind for reuse: hands out the first idle one in creation order or makes a
// new one up to the maximum, takes objects back by their identity key (KeyOf), resets them on
// return and shrinks back towards the minimum when it has grown large and little of it is in use.
// The one client is the timer service (Timer, minimum 20, maximum 512). Objects are made on
// demand: none exist before the first rent. Rent, give-back and the idle count hold the pool's
// own re-entrant lock.
template <class T>
class ObjectPool : public IObjectPool<T> {
 public:
  using typename IObjectPool<T>::Factory;

  // When set, every rent makes a new object and every give-back destroys it. Nothing sets it.
  static inline bool notUsePool = false;

  ObjectPool() = default;
  ObjectPool(const ObjectPool&) = delete;
  ObjectPool& operator=(const ObjectPool&) = delete;

  bool Initialize(std::string kindName, Factory factory, int minNum, int maxNum) override {
    std::lock_guard lock(mutex_);
    kindName_ = std::move(kindName);
    factory_ = std::move(factory);
    minObjCount_ = minNum > 1 ? minNum : 1;
    maxObjCount_ = maxNum > 2 ? maxNum : 2;
    shrinkPoint_ = static_cast<int>(
        (1.0 - static_cast<double>(minObjCount_) / static_cast<double>(maxObjCount_)) *
        static_cast<double>(minObjCount_));
    return true;
  }

  T* RentObject() override {
    std::lock_guard lock(mutex_);
    if (notUsePool) {
      const int key = CreateObject();
      if (key < 0) return nullptr;
      return HandOut(key);
    }
    for (int i = 0; i < keyList_.Count(); ++i) {
      const int key = keyList_[i];
      if (hashTableStatus_[key]) return HandOut(key);
    }
    if (CurObjCount() < maxObjCount_) {
      const int key = CreateObject();
      if (key >= 0) return HandOut(key);
    }
    return nullptr;
  }

  void GiveBackObject(int objHashCode) override {
    std::lock_guard lock(mutex_);
    auto status = hashTableStatus_.find(objHashCode);
    if (status == hashTableStatus_.end()) return;
    if (notUsePool) {
      DestroyObject(objHashCode);
      return;
    }
    if (!status->second) {
      status->second = true;
      ++idleCount_;
    }
    if constexpr (kSupportReset) hashTableObjs_[objHashCode]->Reset();
    if (ShrinkTest()) Shrink();
  }

  void Dispose() override {
    std::lock_guard lock(mutex_);
    if constexpr (kDisposable) {
      for (int i = keyList_.Count() - 1; i >= 0; --i) hashTableObjs_[keyList_[i]]->Dispose();
    }
    hashTableObjs_.clear();
    hashTableStatus_.clear();
    keys_.clear();
    keyList_.Clear();
    idleCount_ = 0;
  }

  // Makes minObjCount idle objects at once. No flow of the game calls it.
  void InstanceObjects() {
    std::lock_guard lock(mutex_);
    for (int i = 0; i < minObjCount_; ++i) CreateObject();
  }

  // The identity key of an object of this pool, or -1.
  int KeyOf(const T* object) const {
    std::lock_guard lock(mutex_);
    auto it = keys_.find(object);
    return it == keys_.end() ? -1 : it->second;
  }

  int MinObjCount() const override { return minObjCount_; }
  int MaxObjCount() const override { return maxObjCount_; }
  int CurObjCount() const override { return keyList_.Count(); }
  int IdleObjCount() const override {
    std::lock_guard lock(mutex_);
    return idleCount_;
  }
  int ShrinkPoint() const { return shrinkPoint_; }

  // The idle flag; false for a key the pool does not hold.
  bool CheckObjectStatus(int hashCode) const {
    auto it = hashTableStatus_.find(hashCode);
    return it != hashTableStatus_.end() && it->second;
  }
  bool isInPool(int hashCode) const {
    for (int i = 0; i < keyList_.Count(); ++i) {
      if (keyList_[i] == hashCode) return true;
    }
    return false;
  }
  bool isIdle(int hashCode) const {
    auto it = hashTableStatus_.find(hashCode);
    if (it == hashTableStatus_.end()) {
      engine::Log::Error("Found Object not in pool when you want to check this object is idle in pool >_<");
      return false;
    }
    return it->second;
  }
  std::string PrintPoolStatus() const {
    return "Object Type:" + kindName_ + " -> (Current:" + std::to_string(CurObjCount()) +
           "/Idle:" + std::to_string(IdleObjCount()) + "/Max:" + std::to_string(maxObjCount_) + ")";
  }
  void SeeEveryNode() const {
    for (int i = 0; i < keyList_.Count(); ++i) {
      engine::Log::Info(kindName_ + " " + std::to_string(keyList_[i]));
    }
  }

  void AddPoolShrinked(const CallBackObjPool& callback) override { Subscribe(poolShrinked_, callback); }
  void RemovePoolShrinked(const CallBackObjPool& callback) override {
    Unsubscribe(poolShrinked_, callback);
  }
  void AddMemoryUseOut(const CallBackObjPool& callback) override { Subscribe(memoryUseOut_, callback); }
  void RemoveMemoryUseOut(const CallBackObjPool& callback) override {
    Unsubscribe(memoryUseOut_, callback);
  }

 private:
  static constexpr bool kSupportReset = std::is_base_of_v<IPooledObjSupporter, T>;
  static constexpr bool kDisposable = std::is_base_of_v<IDisposable, T>;

  T* HandOut(int key) {
    hashTableStatus_[key] = false;
    --idleCount_;
    return hashTableObjs_[key].get();
  }

  // Makes one idle object; its key, or -1 when the construction failed (the pool stops growing).
  int CreateObject() {
    std::unique_ptr<T> object;
    std::string error;
    try {
      if (factory_) object = factory_();
      if (object == nullptr) error = "the factory made nothing";
    } catch (const std::exception& e) {
      error = e.what();
    } catch (...) {
      error = "unknown error";
    }
    if (object == nullptr) {
      engine::Log::Error("ObjectPool " + kindName_ + " used out!!!!!" + error);
      maxObjCount_ = CurObjCount();
      if (maxObjCount_ < minObjCount_) minObjCount_ = maxObjCount_;
      Notify(memoryUseOut_);
      return -1;
    }
    const int key = nextKey_++;
    keys_[object.get()] = key;
    hashTableObjs_[key] = std::move(object);
    hashTableStatus_[key] = true;
    ++idleCount_;
    keyList_.Add(key);
    return key;
  }

  void DestroyObject(int key) {
    auto it = hashTableObjs_.find(key);
    if (it == hashTableObjs_.end()) return;
    std::unique_ptr<T> object = std::move(it->second);
    if constexpr (kDisposable) object->Dispose();
    if (hashTableStatus_[key]) --idleCount_;
    keys_.erase(object.get());
    hashTableObjs_.erase(it);
    hashTableStatus_.erase(key);
    keyList_.Remove(key);
  }

  bool ShrinkTest() const {
    const int handedOut = CurObjCount() - idleCount_;
    return handedOut < shrinkPoint_ &&
           CurObjCount() > minObjCount_ + (maxObjCount_ - minObjCount_) / 2;
  }

  void Shrink() {
    while (CurObjCount() > minObjCount_) {
      int idle = -1;
      for (int i = 0; i < keyList_.Count(); ++i) {
        if (hashTableStatus_[keyList_[i]]) {
          idle = keyList_[i];
          break;
        }
      }
      if (idle < 0) break;
      DestroyObject(idle);
    }
    Notify(poolShrinked_);
  }

  void Subscribe(std::vector<CallBackObjPool>& list, const CallBackObjPool& callback) {
    std::lock_guard lock(notifyMutex_);
    list.push_back(callback);
  }
  void Unsubscribe(std::vector<CallBackObjPool>& list, const CallBackObjPool& callback) {
    std::lock_guard lock(notifyMutex_);
    for (auto it = list.begin(); it != list.end(); ++it) {
      if (*it == callback) {
        list.erase(it);
        return;
      }
    }
  }
  void Notify(const std::vector<CallBackObjPool>& list) {
    std::vector<CallBackObjPool> copy;
    {
      std::lock_guard lock(notifyMutex_);
      copy = list;
    }
    for (auto& callback : copy) callback();
  }

  std::string kindName_;
  Factory factory_;
  int minObjCount_ = 0;
  int maxObjCount_ = 0;
  int shrinkPoint_ = 0;
  int idleCount_ = 0;
  int nextKey_ = 1;
  std::unordered_map<int, std::unique_ptr<T>> hashTableObjs_;
  std::unordered_map<int, bool> hashTableStatus_;  // true: idle
  std::unordered_map<const T*, int> keys_;
  QuickList<int> keyList_;  // creation order
  std::vector<CallBackObjPool> poolShrinked_;
  std::vector<CallBackObjPool> memoryUseOut_;
  mutable std::recursive_mutex mutex_;
  std::mutex notifyMutex_;
};
