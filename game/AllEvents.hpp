// The game's one event: a screen, the leaderboard adapter or a level reports each of its decisions
// by dispatching an AllEvents of the decision's type on itself. Game events never bubble and
// cannot be cancelled.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "runtime/events.hpp"

namespace game {

class AllEvents : public rt::Event {
public:
    static inline const std::string START_PLAYING = "StartPlaying";
    static inline const std::string RESTART_LEVEL = "RestartLevel";
    static inline const std::string GO_TO_MENU = "GoTomenu";
    static inline const std::string NEXT_LEVEL = "NextLevel";
    static inline const std::string PEREKLUCHENIE_MUSYKI = "PereklichenieMusyki";
    static inline const std::string SMENA_GRAFIKI = "SmenaGrafiki";
    static inline const std::string BEZ_PROMEZ = "BezPromez";
    static inline const std::string FADES_GONE = "FadesGone";
    static inline const std::string VYBOR_UROVNIA = "VyborUrovnia";
    static inline const std::string FROM_VYBOR_TO_MAIN = "FromVyborToMain";
    static inline const std::string WIN = "Win";
    static inline const std::string LOOSE = "Loose";
    static inline const std::string CLEAR = "Clear";
    static inline const std::string GOTOCOMICS = "GoToComics";
    static inline const std::string START_PAUSE = "StartPause";
    static inline const std::string START_HINT = "StartHint";
    static inline const std::string MOREGAMES = "MoreGames";
    static inline const std::string SUBMIT_SCORE = "SubmitScore";
    static inline const std::string RESET_GAME = "ResetGame";
    static inline const std::string VIEW_SCORE = "ViewScore";
    static inline const std::string START_NEW_AFTER_END = "StartNewAfterEnd";
    static inline const std::string START_FAIL_ANIMATION = "StartFailAnimation";
    static inline const std::string START_SUCCESS_ANIMATION = "StartSuccessAnimation";
    static inline const std::string MISTAKE = "Mistake";
    static inline const std::string END_RENDER_WAITING = "EndRenderWaiting";
    static inline const std::string SAVING_FUNCTION = "SavingFunction";
    static inline const std::string TAKE_KEY = "TakeKey";
    static inline const std::string TAKE_CAT = "TakeCat";
    static inline const std::string GO_TO_LEVEL_PACK = "GoToLevelPack";
    static inline const std::string START_VIDEO_ADDS = "StartVideoAdds";
    static inline const std::string GO_TO_GNARLCINEMA = "GoToGnarlCinema";
    static inline const std::string FROM_CLICK_HINT_TO_CINEMA = "FromClickHintToCinema";
    static inline const std::string SIGN_OUT_GOOGLE_STATS = "SignOutGoogleStats";

    explicit AllEvents(std::string type, bool bubbles = false, bool cancelable = false);

    std::unique_ptr<rt::Event> clone() const override;
    // [AllEvents type="Win" bubbles=false cancelable=false eventPhase=2]
    std::string toString() const override;
};

// Reports a decision: dispatches an AllEvents of the type on the source and, while a runtime is
// current, adds the trace line "event <sourceName> <type>".
void reportGameEvent(rt::EventDispatcher& source, std::string_view sourceName, const std::string& type);

}  // namespace game
