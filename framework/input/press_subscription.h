#pragma once
// PressSubscription is one of the gesture subscriptions.
#include "framework/input/gesture_subscription.h"
