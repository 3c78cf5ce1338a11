// The module of scenekit_optics: source of the library's own bitmaps and strings.
#pragma once

class TModule;

TModule* GetScenekitOpticsModule();
