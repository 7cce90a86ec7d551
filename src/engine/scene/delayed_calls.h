#pragma once

#include <functional>
#include <optional>
#include <string_view>

#include "engine/core/lifetime.h"

// The schedule behind Component::CallLater.
namespace engine::DelayedCalls {

void Add(LifeId owner, std::string_view name, float delay, std::optional<float> interval, std::function<void()> call);
// Without a name, all of the owner's.
void Cancel(LifeId owner, std::optional<std::string_view> name);
void Run();

}  // namespace engine::DelayedCalls
