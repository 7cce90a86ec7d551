#pragma once

// What nearly every file of the game needs.
#include "common/extended_methods.h"
#include "engine/core/color.h"
#include "engine/core/curve.h"
#include "engine/core/event.h"
#include "engine/core/log.h"
#include "engine/core/math.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/scene/component.h"
#include "engine/scene/template.h"
