/*
 * Runs one game and turns whatever StartUp throws, a normal quit included, into a GameOutcome for
 * the edition to report. The hooks run first, outside the try, so an exception from them reaches
 * the caller.
 */
#include "app/run_game.hpp"

#include <exception>

#include "app/actions.hpp"
#include "core/main_menu.hpp"

namespace bolanova {

namespace {
// The shell's convention: a game ended by SIGINT, signal 2, returns 130.
constexpr int kSignalExitBase = 128;
}  // namespace

GameOutcome RunGame(const Services& services, Settings settings, const RunOptions& options) {
  Game game(services, std::move(settings), AllActions());
  game.state.soundOn = options.soundOn ? 1 : 0;
  if (options.watch) options.watch(game.state);
  game.soundSwitched = options.soundSwitched;
  if (game.soundSwitched) game.soundSwitched(options.soundOn);
  try {
    StartUp(game);
  } catch (const GameExit& exit) {
    return {GameOutcome::End::Quit, exit.status, exit.report};
  } catch (const FatalError& failure) {
    // The failure's text is in code page 850; the outcome carries UTF-8.
    return {GameOutcome::End::Fatal, 1, Utf8String::FromCp850(failure.message)};
  } catch (const Interrupted& interrupted) {
    return {GameOutcome::End::Interrupted, kSignalExitBase + interrupted.signal, {}};
  } catch (const std::exception& e) {
    return {GameOutcome::End::Internal, 1, Utf8String(std::string("erro interno: ") + e.what())};
  } catch (...) {
    return {GameOutcome::End::Internal, 1, "erro interno"};
  }
}

}  // namespace bolanova
