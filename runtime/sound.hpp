// Sound: library sounds by name, played once or looped, on channels with a volume transform,
// under a global mixer volume. The backend is silent and records what plays, for tests and the trace.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace rt {

class Catalogue;

struct SoundTransform {
    double volume = 1.0;
    double pan = 0.0;
};

class SoundMixer;

class SoundChannel {
public:
    int32_t id() const { return id_; }
    const std::string& sound() const { return sound_; }
    bool looping() const { return looping_; }
    // False once stopped, or when a one-shot sound has played its length.
    bool playing() const;
    // Applied by copy: changing the caller's transform afterwards changes nothing.
    void setTransform(const SoundTransform& t);
    SoundTransform transform() const { return transform_; }
    void stop();

private:
    friend class SoundMixer;
    SoundMixer* mixer_ = nullptr;
    int32_t id_ = 0;
    std::string sound_;
    bool looping_ = false;
    bool stopped_ = false;
    uint64_t startFrame_ = 0;
    int32_t lengthFrames_ = 1;
    SoundTransform transform_;
};

using ChannelPtr = std::shared_ptr<SoundChannel>;

struct SoundRecord {
    enum class Kind { Play, Stop, Volume, GlobalVolume, StopAll };
    Kind kind;
    uint64_t frame;
    std::string sound;    // Play, Stop, Volume
    int32_t channel = 0;  // Play, Stop, Volume
    double volume = 1.0;  // Play (channel volume), Volume, GlobalVolume
    bool looping = false; // Play
};

class SoundMixer {
public:
    SoundMixer(const Catalogue& catalogue, std::function<uint64_t()> frameNow);

    // Plays a library sound; loops <= 0 plays once, otherwise the sound repeats (a large count
    // is "looped"). An unknown name returns no channel and logs one line.
    ChannelPtr play(std::string_view name, int32_t loops = 0, SoundTransform t = {});
    void stopAll();
    void setGlobalTransform(const SoundTransform& t);
    SoundTransform globalTransform() const { return global_; }

    // Channels still playing now.
    std::vector<ChannelPtr> activeChannels() const;
    const std::vector<SoundRecord>& records() const { return records_; }
    void clearRecords() { records_.clear(); }

    // Observer of every record as it is made (the trace).
    void setObserver(std::function<void(const SoundRecord&)> fn) { observer_ = std::move(fn); }

private:
    friend class SoundChannel;
    void record(SoundRecord r);
    const Catalogue& catalogue_;
    std::function<uint64_t()> frameNow_;
    std::vector<ChannelPtr> channels_;
    std::vector<SoundRecord> records_;
    std::function<void(const SoundRecord&)> observer_;
    SoundTransform global_;
    int32_t nextId_ = 1;
};

}  // namespace rt
