// The module of scenekit_mech: source of the library's own bitmaps, strings and control names.
#pragma once

class TModule;

TModule* GetScenekitMechModule();
