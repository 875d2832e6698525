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
class Log;

struct SoundTransform {
    double volume = 1.0;
    double pan = 0.0;
};

class SoundMixer;

class SoundChannel {
public:
    int32_t id() const { return id_; }
    const std::string& sound() const { return sound_; }
    // True when the sound plays more than once in a row.
    bool looping() const { return looping_; }
    // False once stopped, or when the sound has played all its passes.
    bool playing() const;
    // Applied by copy: changing the caller's transform afterwards changes nothing. Recorded
    // while the channel plays; on a channel that has ended it changes nothing audible.
    void setTransform(const SoundTransform& t);
    SoundTransform transform() const { return transform_; }
    // Stops the channel; nothing happens (and nothing is recorded) when it no longer plays.
    void stop();

private:
    friend class SoundMixer;
    SoundMixer* mixer_ = nullptr;  // null once the mixer is gone or has let the channel go
    int32_t id_ = 0;
    std::string sound_;
    bool looping_ = false;
    bool stopped_ = false;
    uint64_t startFrame_ = 0;
    int32_t lengthFrames_ = 1;
    uint64_t passes_ = 1;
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
    int32_t loops = 0;    // Play: the play count asked for
};

class SoundMixer {
public:
    SoundMixer(const Catalogue& catalogue, std::function<uint64_t()> frameNow);
    ~SoundMixer();
    SoundMixer(const SoundMixer&) = delete;
    SoundMixer& operator=(const SoundMixer&) = delete;

    // Plays a library sound from its start. `loops` is the play count: 0 or 1 plays once, n
    // plays n times in a row (a large count is "looped"). A one-shot sound ends after its
    // length in frames. An unknown name returns no channel and logs one line.
    ChannelPtr play(std::string_view name, int32_t loops = 0, SoundTransform t = {});
    // Stops every channel, one-shot sounds included.
    void stopAll();
    // The global mixer volume; it reaches every channel, one-shot sounds included.
    void setGlobalTransform(const SoundTransform& t);
    SoundTransform globalTransform() const { return global_; }
    // What a channel is heard at now: its volume times the global volume (0 when not playing).
    double heardVolume(const SoundChannel& channel) const;

    // Channels still playing now.
    std::vector<ChannelPtr> activeChannels() const;
    const std::vector<SoundRecord>& records() const { return records_; }
    void clearRecords() { records_.clear(); }

    // Observer of every record as it is made (the trace).
    void setObserver(std::function<void(const SoundRecord&)> fn) { observer_ = std::move(fn); }
    // Where the line about an unknown sound goes (stderr when none is set).
    void setLog(Log* log) { log_ = log; }

private:
    friend class SoundChannel;
    void record(SoundRecord r);
    void prune();
    uint64_t now() const { return frameNow_ ? frameNow_() : 0; }
    const Catalogue& catalogue_;
    std::function<uint64_t()> frameNow_;
    std::vector<ChannelPtr> channels_;
    std::vector<SoundRecord> records_;
    std::function<void(const SoundRecord&)> observer_;
    Log* log_ = nullptr;
    SoundTransform global_;
    int32_t nextId_ = 1;
};

}  // namespace rt
