// The energy of a photon of a wavelength, in electronvolts: h c / (e lambda).
#pragma once

double PhotonEnergy(int nm);
