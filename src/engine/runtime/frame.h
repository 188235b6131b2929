// Where code that is not a component joins the frame. One frame runs in this order: scene change, posted
// work and Network, start hooks, component steps, contacts, routines, clips and tweens and Animation,
// end-of-frame waits and End, destruction.
#pragma once

#include <functional>

#include "engine/base/event.h"

namespace pipfort {

enum class FramePhase { Network, Animation, End };

// Subscribe with an owner: the events outlive any one Engine.
Event<>& OnFramePhase(FramePhase phase);

// From any thread. The work runs at the start of the next frame, in the order of posting.
void PostToMainThread(std::function<void()> work);

// For the engine: runs what has been posted so far, or drops it.
void RunPostedWork();
void DropPostedWork();

}  // namespace pipfort
