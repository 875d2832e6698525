// A scene child placed by its scene's current frame rather than by its own position: a set pose
// at the first frame of a span, another at the last, and the frames between taking the poses in
// between. The authoring tool's 3D turn of a child is played this way in 2D (a turn about the
// vertical axis shows as a narrowing scaleX), so the child is where its scene's frame says in
// every frame the scene enters, whether the scene plays there or is shown there.
#pragma once

#include <cstdint>
#include <string>

#include "runtime/display.hpp"

namespace game {

struct Pose {
    double x = 0;
    double y = 0;
    double scaleX = 1;
    double scaleY = 1;
    double rotation = 0;  // degrees

    bool operator==(const Pose&) const = default;
};

// The pose a fraction t (0 at `from`, 1 at `to`) of the way; t is clamped to [0, 1].
Pose poseBetween(const Pose& from, const Pose& to, double t);
// The pose of a display object as it stands.
Pose poseOf(const rt::DisplayObject& obj);
void applyPose(rt::DisplayObject& obj, const Pose& pose);

// The motion of one child of a scene clip across the scene's frames first..last.
struct FrameMotion {
    std::string child;  // a dotted path from the scene
    int32_t first = 1;
    Pose atFirst;
    int32_t last = 1;
    Pose atLast;

    // The pose at a scene frame; frames outside the span keep the pose of its nearer end.
    Pose at(int32_t frame) const;
    // Ties the child to the scene's frames: every frame of the span that the scene enters puts
    // the child in that frame's pose, and the child takes the pose of the frame shown now. The
    // scene's own actions of those frames (its stops) run as before. Throws std::logic_error
    // when the span is empty, lies outside the scene's frames or the child is missing.
    void attach(rt::Clip& scene) const;
};

}  // namespace game
