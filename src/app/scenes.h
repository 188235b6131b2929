// The three scenes, by name and by the build index that OnSceneLoaded and OnSceneUnloaded carry.
#pragma once

namespace pipfort {

inline constexpr int kStartSceneIndex = 0;
inline constexpr int kMainSceneIndex = 1;
inline constexpr int kGameSceneIndex = 2;

inline constexpr const char* kStartSceneName = "StartScene";
inline constexpr const char* kMainSceneName = "MainScene";
inline constexpr const char* kGameSceneName = "GameScene";

}  // namespace pipfort
