#pragma once
// Every action kind in one include.

#include "engine/action/Action.h"
#include "engine/action/CompositeActions.h"
#include "engine/action/InstantActions.h"
#include "engine/action/IntervalActions.h"
