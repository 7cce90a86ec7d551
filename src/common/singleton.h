#pragma once

#include <mutex>

#include "engine/scene/component.h"

namespace boats {

// The base of a component of which there is one, made on first use. T names itself in `kTypeName`.
template <class T>
class Singleton : public engine::Component {
 public:
  static engine::Handle<T> Instance() {
    const std::lock_guard lock(m_Lock);
    if (!m_Instance) m_Instance = engine::FindComponent<T>();
    if (!m_Instance) {
      const auto carrier = engine::Object::Create(fmt::format("{} (Singleton)", T::kTypeName));
      carrier.KeepAcrossLoads();
      m_Instance = carrier.template Add<T>();
    }
    return m_Instance;
  }

 private:
  // Recursive: T's creation may ask for the instance, and then finds it on its object.
  static inline std::recursive_mutex m_Lock;
  static inline engine::Handle<T> m_Instance;
};

}  // namespace boats
