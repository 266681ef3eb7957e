/*
 * Forwards static calls to the state held by the current engine, so most settings belong to that
 * engine and need one to exist. The link opener is the exception: it is shared by the whole
 * process and guarded by its own mutex. The device id and link opening add logic of their own,
 * with a file and a log.
 */
#include "engine/core/Application.h"

#include <mutex>
#include <random>

#include "engine/core/AtomicFile.h"
#include "engine/core/Log.h"

namespace engine {
namespace {
ApplicationState& State() { return Engine::Get().App(); }

// Exactly 32 lowercase hex digits, the form generated below; a stored text of any other form is
// passed over and replaced by a new id.
bool IsDeviceId(const std::string& text) {
  if (text.size() != 32) return false;
  for (char c : text) {
    if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
  }
  return true;
}
}  // namespace

void Application::SetNeverSleep(bool neverSleep) { State().neverSleep = neverSleep; }
bool Application::NeverSleep() { return State().neverSleep; }
void Application::SetTargetFrameRate(int framesPerSecond) { State().targetFrameRate = framesPerSecond; }
int Application::TargetFrameRate() { return State().targetFrameRate; }
void Application::Quit() { State().quitRequested = true; }
bool Application::QuitRequested() { return State().quitRequested; }
std::string Application::Version() { return QUESSEL_VERSION; }

std::string Application::SystemLanguage() { return State().systemLanguage; }
void Application::SetSystemLanguage(std::string name) { State().systemLanguage = std::move(name); }

// Looks in the state first, then in the file, and only then makes an id, so the file is read or
// written at most once per state unless the id is reset.
std::string Application::DeviceUniqueIdentifier() {
  ApplicationState& state = State();
  if (!state.deviceId.empty()) return state.deviceId;
  const std::filesystem::path file = state.persistentDataPath / "device_id";
  // The id is stored with a line end, which must go before the check for exactly 32 characters.
  if (auto text = ReadWholeFile(file)) {
    while (!text->empty() && (text->back() == '\n' || text->back() == '\r')) text->pop_back();
    if (IsDeviceId(*text)) {
      state.deviceId = *text;
      return state.deviceId;
    }
  }
  // One draw fills the upper half of the 64-bit seed, another the lower.
  std::random_device seed;
  std::mt19937_64 generator((static_cast<uint64_t>(seed()) << 32) ^ seed());
  static const char digits[] = "0123456789abcdef";
  std::string id;
  for (int i = 0; i < 32; ++i) id += digits[generator() % 16];
  std::string error;
  // A failed write is only logged: the id still serves this state, but a later run that finds no
  // valid file makes a different one.
  if (!WriteFileAtomically(file, id + "\n", &error)) {
    Log::Error("The device id could not be stored: " + error);
  }
  state.deviceId = id;
  return id;
}

Platform Application::GetPlatform() { return State().platform; }
void Application::SetPlatform(Platform platform) { State().platform = platform; }
int Application::ScreenWidth() { return State().screenWidth; }
int Application::ScreenHeight() { return State().screenHeight; }
void Application::SetScreenSize(int width, int height) {
  State().screenWidth = width;
  State().screenHeight = height;
}
std::filesystem::path Application::PersistentDataPath() { return State().persistentDataPath; }

namespace {
std::mutex& OpenerMutex() {
  static std::mutex mutex;
  return mutex;
}
std::function<void(const std::string&)>& Opener() {
  static std::function<void(const std::string&)> opener;
  return opener;
}
}  // namespace

void Application::SetLinkOpener(std::function<void(const std::string&)> opener) {
  std::lock_guard lock(OpenerMutex());
  Opener() = std::move(opener);
}

void Application::OpenURL(std::string_view url) {
  State().openedUrls.emplace_back(url);
  const size_t query = url.find('?');
  // Without a '?' the position is npos and substr takes the whole link.
  Log::Info("Open link: " + std::string(url.substr(0, query)) +
            (query == std::string_view::npos ? "" : " (its query is not logged)"));
  // Copied under the lock but called outside it, so an opener may itself call OpenURL() or
  // SetLinkOpener() without a deadlock.
  std::function<void(const std::string&)> opener;
  {
    std::lock_guard lock(OpenerMutex());
    opener = Opener();
  }
  if (opener) opener(std::string(url));
}

const std::vector<std::string>& Application::OpenedUrls() { return State().openedUrls; }

}  // namespace engine
