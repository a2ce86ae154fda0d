#pragma once

namespace korvanta {

// --check-guns: turns the gun count check on and logs every profile loaded and saved, so that
// a run killed or restarted can be compared with what it stored:
//     Profile loaded from <source> md5=<MD5 of its JSON text> guns=<pieces on its saved board>
//     Profile saved md5=<MD5 of the JSON text> guns=<pieces in play>
// A save line comes before the file is written.
void StartGunCheckReport();

}  // namespace korvanta
