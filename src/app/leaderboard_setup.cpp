/*
 * Layers the settings sources into one object, each later source over the earlier ones, and puts
 * it in use only at the end, once its timeouts have gone to the web requests.
 */
#include "app/leaderboard_setup.h"

#include <string>

#include "online/leaderboard_settings.h"
#include "platform/files.h"
#include "platform/log.h"
#include "platform/web/web_request.h"

namespace app {

void SetUpLeaderboard(const Options& options) {
  online::LeaderboardSettings settings;
  std::string error;
  const std::filesystem::path& dir = platform::DataDirectory::Get();
  const std::filesystem::path own = dir / "leaderboard.json";
  std::error_code missing;
  // An empty dir would make own a relative path, looked up in the working directory. The
  // error_code overload keeps exists from throwing, and a failed check counts as no file.
  if (!dir.empty() && std::filesystem::exists(own, missing) &&
      !online::ReadLeaderboardSettings(own, settings, error))
    platform::Log::Write("The leaderboard settings were not read: " + error);
  if (options.leaderboardSettings &&
      !online::ReadLeaderboardSettings(*options.leaderboardSettings, settings, error))
    platform::Log::Write("The leaderboard settings were not read: " + error);
  if (options.leaderboardUrl) settings.baseUrl = *options.leaderboardUrl;
  // The timeouts must be read before the next line moves settings away.
  platform::WebRequest::SetTimeouts({settings.connectTimeout, settings.readTimeout});
  online::LeaderboardSettings::Use(std::move(settings));
}

}  // namespace app
