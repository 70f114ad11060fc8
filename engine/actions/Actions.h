#pragma once
// Every action in one include, for game code.

#include "engine/actions/Action.h"
#include "engine/actions/ActionManager.h"
#include "engine/actions/CompositeActions.h"
#include "engine/actions/EaseActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/LookTweens.h"
#include "engine/actions/TransformTweens.h"
