/*
 * Builds the picture names of guns and packages. Names that carry a rank go through RankedSprite,
 * which steps down until PictureExists finds a file; the others are put together without a check.
 */
#include "board/board_sprites.h"

#include <algorithm>
#include <map>

#include "platform/files.h"
#include "platform/process_state.h"
#include "platform/resources.h"

namespace korvanta {
namespace {

bool PictureExists(const std::string& name) {
    // Keeps misses as well as hits, so a picture file added later is not noticed until the process
    // reset clears the map.
    static std::map<std::string, bool> known;
    static const bool registered = (RegisterProcessReset([] { known.clear(); }), true);
    (void)registered;
    const auto found = known.find(name);
    if (found != known.end()) return found->second;
    const std::string base = Resources::Instance().Root() + "/sprites/" + name;
    const bool exists = Files::Exists(base + ".svg") || Files::Exists(base + ".png");
    known.emplace(name, exists);
    return exists;
}

}  // namespace

std::string BoardSprites::RankedSprite(const std::string& prefix, int rank) {
    // With pictures up to rank 3, rank 5 tries 5 and 4 and returns 3. Ranks of 1 and below skip
    // the loop and give "1" without a look at the files.
    for (int r = std::max(rank, 1); r > 1; --r) {
        if (PictureExists(prefix + std::to_string(r))) return prefix + std::to_string(r);
    }
    return prefix + "1";
}

std::string BoardSprites::GunSprite(int gunID, int rank) {
    return RankedSprite("guns/gun_" + std::to_string(gunID) + "_", rank);
}

std::string BoardSprites::BaseGunSprite(int gunID) {
    return "guns/gun_base_" + std::to_string(gunID);
}

std::string BoardSprites::GunPackageSprite(int gunID) {
    return "packages/package_" + std::to_string(gunID);
}

std::string BoardSprites::GunPackageBorderSprite(int rank) {
    return RankedSprite("packages/package_border_", rank);
}

std::string BoardSprites::GunPackageBorder2Sprite(int rank) {
    return RankedSprite("packages/package_border2_", rank);
}

}  // namespace korvanta
