#pragma once

#include <string>

namespace korvanta {

// The persistent data folder of the game: --data-dir when given, else
// $XDG_DATA_HOME/korvanta (an absolute XDG_DATA_HOME only), else ~/.local/share/korvanta.
// Path() has no trailing slash, so "/atad/mi.dat" can be appended as it is, and the folder
// is created (with its parents) on first use; a folder that cannot be created shows up as
// errors of the file operations that name it.
class DataFolder {
public:
    static std::string Path();
    static void Set(std::string path);

    // Forgets a folder given by Set; the next Path() works it out again.
    static void ResetForTests();
};

}  // namespace korvanta
