/*
 * Plays sounds as bookkeeping against a frame counter: whether a channel plays is worked out from
 * its start frame, length and passes, not by a timer. SoundMixer::play() makes the channel and
 * keeps a shared pointer to it, and the channel reaches back through mixer_ for the time and for
 * record(). Changes that are recorded go through record(), which stores them and then tells the
 * observer.
 */
#include "runtime/sound.hpp"

#include <algorithm>
#include <cstdio>

#include "runtime/catalogue.hpp"
#include "runtime/log.hpp"

namespace rt {

namespace {

SoundRecord makeRecord(SoundRecord::Kind kind, uint64_t frame, std::string sound = {}, int32_t channel = 0,
                       double volume = 1.0) {
    SoundRecord r{kind, frame, std::move(sound), channel, volume, false, 0};
    return r;
}

}  // namespace

bool SoundChannel::playing() const {
    if (stopped_ || mixer_ == nullptr) return false;
    uint64_t elapsed = mixer_->now() - startFrame_;
    // A sound of 10 frames with 3 passes started at frame 5 plays on frames 5 to 34 and has ended
    // at 35. The widening keeps a large loop count from overflowing 32 bits.
    return elapsed < static_cast<uint64_t>(lengthFrames_) * passes_;
}

void SoundChannel::setTransform(const SoundTransform& t) {
    transform_ = t;
    if (!playing()) return;
    mixer_->record(makeRecord(SoundRecord::Kind::Volume, mixer_->now(), sound_, id_, t.volume));
}

void SoundChannel::stop() {
    if (!playing()) return;
    stopped_ = true;
    mixer_->record(makeRecord(SoundRecord::Kind::Stop, mixer_->now(), sound_, id_, transform_.volume));
}

SoundMixer::SoundMixer(const Catalogue& catalogue, std::function<uint64_t()> frameNow)
    : catalogue_(catalogue), frameNow_(std::move(frameNow)) {}

SoundMixer::~SoundMixer() {
    // Channels kept by the game may outlive the mixer; they then no longer play.
    for (auto& c : channels_) c->mixer_ = nullptr;
}

// Runs only from play() and stopAll(), so channels_ can hold ended channels in between and its
// readers ask playing() again.
void SoundMixer::prune() {
    auto ended = std::remove_if(channels_.begin(), channels_.end(), [](const ChannelPtr& c) {
        if (c->playing()) return false;
        c->mixer_ = nullptr;
        return true;
    });
    channels_.erase(ended, channels_.end());
}

ChannelPtr SoundMixer::play(std::string_view name, int32_t loops, SoundTransform t) {
    const SoundDef* def = catalogue_.sound(name);
    if (def == nullptr) {
        std::string line = "sound: no library sound named \"" + std::string(name) + "\"";
        if (log_) log_->line(line);
        else std::fprintf(stderr, "%s\n", line.c_str());
        return nullptr;
    }
    prune();
    auto c = std::make_shared<SoundChannel>();
    c->mixer_ = this;
    c->id_ = nextId_++;
    c->sound_ = def->name;
    // 0 and negative counts become one pass; the record below keeps the count as asked.
    c->passes_ = static_cast<uint64_t>(std::max<int32_t>(1, loops));
    c->looping_ = c->passes_ > 1;
    c->startFrame_ = now();
    c->lengthFrames_ = std::max<int32_t>(1, def->frames);
    c->transform_ = t;
    channels_.push_back(c);
    SoundRecord r = makeRecord(SoundRecord::Kind::Play, c->startFrame_, c->sound_, c->id_, t.volume);
    r.looping = c->looping_;
    r.loops = loops;
    record(std::move(r));
    return c;
}

// Leaves one StopAll record rather than a Stop for each channel, even when nothing was playing.
void SoundMixer::stopAll() {
    for (auto& c : channels_)
        if (c->playing()) c->stopped_ = true;
    prune();
    record(makeRecord(SoundRecord::Kind::StopAll, now()));
}

void SoundMixer::setGlobalTransform(const SoundTransform& t) {
    global_ = t;
    record(makeRecord(SoundRecord::Kind::GlobalVolume, now(), {}, 0, t.volume));
}

double SoundMixer::heardVolume(const SoundChannel& channel) const {
    return channel.playing() ? channel.transform().volume * global_.volume : 0.0;
}

std::vector<ChannelPtr> SoundMixer::activeChannels() const {
    std::vector<ChannelPtr> out;
    for (const auto& c : channels_)
        if (c->playing()) out.push_back(c);
    return out;
}

void SoundMixer::record(SoundRecord r) {
    records_.push_back(r);
    // The observer gets the local copy, which stays valid if it clears or adds records.
    if (observer_) observer_(r);
}

}  // namespace rt
