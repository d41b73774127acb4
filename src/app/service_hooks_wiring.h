#pragma once
// Installs the links from the progression road and the pack grants to the
// analytics service and the advert manager (ServiceHooks). The game installs
// them when it boots; tests of the road and the packs install the same ones.
namespace bladefin {

void InstallServiceHooks();

}  // namespace bladefin
