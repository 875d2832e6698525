/*
 * Interpolates between two poses and binds the result to a scene's frames. The attach method sets
 * an action on every frame of the span, and each one computes the pose of its own frame and
 * applies it to the child. No progress is stored, so frames entered out of order give the same
 * poses as playing through.
 */
#include "game/levels/FramePose.hpp"

#include <algorithm>
#include <stdexcept>

namespace game {

namespace {
// Exact at both ends.
double lerp(double a, double b, double t) { return (1 - t) * a + t * b; }
}  // namespace

Pose poseBetween(const Pose& from, const Pose& to, double t) {
    t = std::clamp(t, 0.0, 1.0);
    return {lerp(from.x, to.x, t), lerp(from.y, to.y, t), lerp(from.scaleX, to.scaleX, t),
            lerp(from.scaleY, to.scaleY, t), lerp(from.rotation, to.rotation, t)};
}

Pose poseOf(const rt::DisplayObject& obj) {
    return {obj.x(), obj.y(), obj.scaleX(), obj.scaleY(), obj.rotation()};
}

void applyPose(rt::DisplayObject& obj, const Pose& pose) {
    obj.setX(pose.x);
    obj.setY(pose.y);
    obj.setScaleX(pose.scaleX);
    obj.setScaleY(pose.scaleY);
    obj.setRotation(pose.rotation);
}

Pose FrameMotion::at(int32_t frame) const {
    if (frame <= first) return atFirst;
    if (frame >= last) return atLast;
    // Here first < frame < last, so the divisor is at least 2. For a span 1..15, frame 8 gives 7 /
    // 14 = 0.5, and a scaleX going from 1.0 to 0.2 stands at 0.6.
    return poseBetween(atFirst, atLast, static_cast<double>(frame - first) / (last - first));
}

void FrameMotion::attach(rt::Clip& scene) const {
    // Both checks come before the first action is set, so a throw leaves the scene's actions as
    // they were.
    if (first < 1 || last < first || last > scene.totalFrames())
        throw std::logic_error("the motion of " + child + " spans frames " + std::to_string(first) + ".." +
                               std::to_string(last) + " of " + scene.symbolName() + ", which has " +
                               std::to_string(scene.totalFrames()));
    rt::DisplayObject* obj = scene.child(child);
    if (!obj) throw std::logic_error(scene.symbolName() + " has no child " + child + " to move");
    // The action finds the child through the scene it runs on, so it holds nothing that could
    // outlive either.
    for (int32_t frame = first; frame <= last; ++frame) {
        scene.setFrameAction(frame, [motion = *this, frame](rt::Clip& clip) {
            if (rt::DisplayObject* target = clip.child(motion.child)) applyPose(*target, motion.at(frame));
        });
    }
    const int32_t now = scene.currentFrame();
    if (now >= first && now <= last) applyPose(*obj, at(now));
}

}  // namespace game
