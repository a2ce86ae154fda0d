#pragma once

#include "ui/ui_canvas.h"

namespace korvanta {

// The notice shown when a rewarded video was asked for and none is loaded. It has no
// behaviour of its own: it opens and closes like any popup.
class PopupNoAds : public UICanvas {};

}  // namespace korvanta
