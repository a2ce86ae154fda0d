#pragma once

#include "ui/ui_canvas.h"

namespace korvanta {

// The notice shown when a rewarded video was asked for and none is loaded. It has no
// behaviour of its own: it opens and closes like any popup.
class PopupNoAds : public UICanvas {};

// The notice shown in a window when saving starts to fail (a full or read-only disk): what
// is played from now on may be lost. It opens and closes like any popup.
class PopupSaveError : public UICanvas {};

}  // namespace korvanta
