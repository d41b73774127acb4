// Measures what the skill objects cost a match: the whole game headless on its
// virtual clock, a returning player's match on the default map, 20 s of play timed
// frame by frame once as it is and once with every fish (bots and the player)
// dropping every kind of rush object at its skill's interval (floating darts,
// forward darts, ink, chilly waves, speed trails, gift-box traps), far more than
// any fish carries in play. The player is kept shielded in both, so the match runs
// through. Each run is a fresh game on the same seed. Prints medians over the runs
// of the game's time a frame, and the objects out at the end.
#include "app/game.h"
#include "app/game_service.h"
#include "data/game_play_config.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "fish/fish_behavior.h"
#include "fish/fish_services.h"
#include "fish/player_controller.h"
#include "fish/skill_objects/fish_skill_object.h"
#include "match/game_play_manager.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

namespace {

double Median(std::vector<double> v) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    return v.size() % 2 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2;
}

struct Run {
    double microsPerFrame = 0;
    std::size_t objectsOut = 0;
    bool ok = false;
};

// One fish's clocks for the six kinds, each at its interval of the tuning.
struct Dropper {
    float clock[6] = {0, 0, 0, 0, 0, 0};
};

Run Play(const std::string& content, int run, bool withObjects) {
    Run result;
    auto profile = std::filesystem::temp_directory_path() / ("bladefin_bench_skillobjects_" + std::to_string(run));
    std::filesystem::remove_all(profile);
    std::filesystem::create_directories(profile);
    std::ofstream(profile / "prefs.json") << R"({"IsFinishTutorial": 1, "USER_PLAYED_COUNT": 12})";
    bladefin::GameOptions o;
    o.profileDir = profile.string();
    o.contentDir = content;
    o.headless = true;
    o.virtualClock = true;
    o.seed = 3 + run;
    {
        bladefin::Game game(o);
        if (!game.Boot()) return result;
        for (int i = 0; i < 600; ++i) game.Frame();
        GameService::Instance()->PlayGame("Finn", "shark", "steel", "default");
        auto playing = [] {
            if (!engine::Engine::Current().FindComponent<GamePlayManager>()) return false;
            auto d = GamePlayManager::instance();
            return d && d->CurState() == GameState::Playing;
        };
        for (int i = 0; i < 60 * 60 && !playing(); ++i) game.Frame();
        if (!playing()) return result;
        GamePlayManager* driver = GamePlayManager::Instance().Get();
        const GamePlayConfig& t = FishServices::GamePlay();
        const float every[6] = {t.IntervalDartFloating, 1.0f, t.IntervalInkFloating, t.IntervalChillyWaveFloating,
                                t.IntervalRushSpawnTrailBuffSpeed, t.IntervalGiftBoxTrapFloating};
        std::map<std::uint64_t, Dropper> droppers;
        const int frames = 20 * 60;
        double spent = 0;
        for (int i = 0; i < frames; ++i) {
            auto start = std::chrono::steady_clock::now();
            if (PlayerController* me = driver->Player.Get()) me->importalTimeout = 1000;
            if (withObjects) {
                std::vector<FishBehavior*> fish;
                for (const auto& [id, f] : driver->PlayerList.Entries())
                    if (f && f->isInited && !f->isDead) fish.push_back(f.Get());
                for (FishBehavior* f : fish) {
                    Dropper& d = droppers[f->Id()];
                    for (int k = 0; k < 6; ++k) {
                        d.clock[k] += 1.0f / 60;
                        if (d.clock[k] < every[k]) continue;
                        d.clock[k] -= every[k];
                        switch (k) {
                            case 0: f->SpawnDartFloating(false); break;
                            case 1: f->SpawnDartForward(); break;
                            case 2: f->SpawnInkFloating(); break;
                            case 3: f->SpawnChillyWaveFloating(false); break;
                            case 4: f->SpawnTrailBuffSpeedFloating(false); break;
                            case 5: f->SpawnGiftBoxTrapFloating(false); break;
                        }
                    }
                }
            }
            game.Frame();
            spent += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        }
        result.microsPerFrame = spent / frames * 1e6;
        result.objectsOut = engine::Engine::Current().FindComponents<FishSkillObject>().size();
        result.ok = engine::Faults::Count() == 0;
        game.Close();
    }
    std::filesystem::remove_all(profile);
    return result;
}

}  // namespace

int main(int argc, char** argv) {
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
    std::string content = argc > 2 ? argv[2] : "";
    engine::Log::SetQuiet(true);
    std::vector<double> plain, loaded, out;
    for (int run = 0; run < runs; ++run) {
        Run a = Play(content, run, false);
        Run b = Play(content, run, true);
        if (!a.ok || !b.ok) {
            std::fprintf(stderr, "run %d did not play through (or a fault was caught)\n", run);
            return 1;
        }
        plain.push_back(a.microsPerFrame);
        loaded.push_back(b.microsPerFrame);
        out.push_back(static_cast<double>(b.objectsOut));
    }
    std::printf("skill objects, 20 s of a default-map match headless, medians over %d runs:\n", runs);
    std::printf("  as it is:                    %.0f us a frame (%.0fx real time)\n", Median(plain),
                1e6 / 60 / Median(plain));
    std::printf("  every fish drops every kind: %.0f us a frame (%.0fx real time), %.0f objects out at the end\n",
                Median(loaded), 1e6 / 60 / Median(loaded), Median(out));
    return 0;
}
