/*
 * Keeps shared objects in one map by type and then by name, with the type erased. Adding files an
 * object under what it really is, while a lookup goes by the type that the caller names. An object
 * added through a pointer to its base is thus found as the derived type and not as the base.
 */
#pragma once

#include <map>
#include <memory>
#include <string>
#include <typeindex>

namespace framework {

// Shared objects by their exact type and a name.
class IoC {
 public:
  static IoC& Singleton() {
    static IoC shared;
    return shared;
  }

  // Under the object's run-time type. False for none, and when that type already has the name.
  template <class T>
  bool Add(const std::shared_ptr<T>& theInstance, const std::string& theName = "") {
    if (!theInstance) return false;
    const T& instance = *theInstance;
    // An entry that already has the name is left as it was.
    return mItems[typeid(instance)].emplace(theName, WholeObject(theInstance)).second;
  }

  bool Remove(std::type_index theType, const std::string& theName = "") { return mItems[theType].erase(theName) > 0; }
  void Clear() { mItems.clear(); }

  // A miss sets theInstance to null, whatever it held before. The static cast is sound because the
  // key equals T exactly.
  template <class T>
  bool TryGet(std::shared_ptr<T>& theInstance, const std::string& theName = "") {
    const auto& named = mItems[typeid(T)];
    const auto found = named.find(theName);
    theInstance = found == named.end() ? nullptr : std::static_pointer_cast<T>(found->second);
    return theInstance != nullptr;
  }

  template <class T>
  static bool AddInstance(const std::shared_ptr<T>& theInstance, const std::string& theName = "") {
    return Singleton().Add(theInstance, theName);
  }
  static bool RemoveInstance(std::type_index theType, const std::string& theName = "") {
    return Singleton().Remove(theType, theName);
  }
  template <class T>
  static bool RemoveInstance(const std::shared_ptr<T>& /*theInstance*/, const std::string& theName = "") {
    return RemoveInstance(typeid(T), theName);
  }
  template <class T>
  static bool TryResolve(std::shared_ptr<T>& theInstance, const std::string& theName = "") {
    return Singleton().TryGet(theInstance, theName);
  }

 private:
  // With several bases, a pointer to one of them may not point at the start of the object. The
  // dynamic cast finds that start, which TryGet's cast back from void relies on.
  template <class T>
  static std::shared_ptr<void> WholeObject(const std::shared_ptr<T>& theInstance) {
    if constexpr (std::is_polymorphic_v<T>) {
      return std::dynamic_pointer_cast<void>(theInstance);
    } else {
      return theInstance;
    }
  }

  std::map<std::type_index, std::map<std::string, std::shared_ptr<void>>> mItems;
};

}  // namespace framework
