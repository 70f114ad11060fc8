/*
 * Answers the game's calls, found by method name and JNI signature. callStatic turns away an
 * unknown pair, an ad method when ads are off, and arguments of the wrong types; dispatch then
 * picks the action and hands ad methods to dispatchAd. Events and shares become one record that is
 * printed first and then given to a virtual hook that stores it. timeGameRunning_ ties the event
 * calls to the ads: it decides which status a closing interstitial reports.
 */
#include "host/DesktopHost.h"

#include <chrono>
#include <climits>
#include <system_error>
#include <utility>

#include "engine/Backend.h"
#include "engine/Director.h"
#include "host/DataFiles.h"
#include "host/LocaleLanguage.h"
#include "host/Methods.h"
#include "host/PrintableText.h"
#include "host/ShareTexts.h"

namespace host {

namespace {

// Name and signature must both match, as in a JNI lookup; a known name with another signature
// counts as missing.
const Method* findMethod(std::string_view name, std::string_view signature) {
  for (const Method& m : methods::kAll) {
    if (m.name == name && m.signature == signature) return &m;
  }
  return nullptr;
}

bool isAdMethod(std::string_view name) {
  for (const Method& m : methods::kAdMethods) {
    if (m.name == name) return true;
  }
  return false;
}

// True when `args` are what the JNI `signature` takes ("I", "Z", "Ljava/lang/String;").
bool argsMatch(std::string_view signature, const std::vector<HostArg>& args) {
  // For "(ILjava/lang/String;)V" the scan takes an int at 'I', then a string at 'L', jumps past
  // ';' and stops at ')' with n = 2. Any class name counts as a string, and a type letter other
  // than I, Z or L refuses the call.
  std::size_t i = 1, n = 0;  // after '('
  while (i < signature.size() && signature[i] != ')') {
    if (n >= args.size()) return false;
    const HostArg& a = args[n++];
    if (signature[i] == 'I') {
      if (!std::holds_alternative<int>(a)) return false;
      ++i;
    } else if (signature[i] == 'Z') {
      if (!std::holds_alternative<bool>(a)) return false;
      ++i;
    } else if (signature[i] == 'L') {
      if (!std::holds_alternative<std::string>(a)) return false;
      const std::size_t end = signature.find(';', i);
      if (end == std::string_view::npos) return false;
      i = end + 1;
    } else {
      return false;
    }
  }
  return n == args.size();
}

// The index is not checked here and std::get throws on another type, so this and number() rely on
// callStatic having run argsMatch first.
const std::string& text(const std::vector<HostArg>& args, std::size_t i) {
  return std::get<std::string>(args[i]);
}
int number(const std::vector<HostArg>& args, std::size_t i) { return std::get<int>(args[i]); }

long long unixNow() {
  return std::chrono::duration_cast<std::chrono::seconds>(
             std::chrono::system_clock::now().time_since_epoch())
      .count();
}

}  // namespace

int monotonicSeconds() {
  const auto s = std::chrono::duration_cast<std::chrono::seconds>(
                     std::chrono::steady_clock::now().time_since_epoch())
                     .count();
  if (s < 0) return 0;
  return s > INT_MAX ? INT_MAX : static_cast<int>(s);
}

// ads_ reads options_, not the moved-from parameter, which works because options_ is declared
// before ads_. The callback keeps `this`; AdScreens cannot be copied, so neither can the host, and
// the pointer stays right. start_ is the zero point of the banner delay.
DesktopHost::DesktopHost(DesktopHostOptions options, std::ostream& out)
    : options_(std::move(options)),
      out_(out),
      ads_(AdScreens::Timing{options_.interstitialSeconds, options_.videoSeconds},
           [this](int status) { reportStatus(status); }, out),
      start_(std::chrono::steady_clock::now()) {}

std::optional<CalendarDate> DesktopHost::localToday() const {
  if (options_.today) return options_.today;
  return systemLocalDate();
}

// The chosen folder wins over the engine's. The director is looked up at each call, so one created
// after the host is still found.
std::filesystem::path DesktopHost::dataFolder() const {
  if (!options_.dataFolder.empty()) return options_.dataFolder;
  if (qe::Director* d = qe::Director::getInstance()) return d->backend().writableFolder();
  return {};
}

std::optional<HostValue> DesktopHost::callStatic(std::string_view name,
                                                 std::string_view signature,
                                                 const std::vector<HostArg>& args) {
  const Method* m = findMethod(name, signature);
  // nullopt means the host has no such method; a method that returns nothing answers with
  // monostate instead.
  if (!m || (!options_.ads && isAdMethod(name))) return std::nullopt;
  if (!argsMatch(signature, args)) {
    out_ << "host: " << name << " called with arguments that do not fit " << signature
         << "; ignored\n";
    return std::nullopt;
  }
  return dispatch(name, args);
}

std::optional<HostValue> DesktopHost::dispatch(std::string_view name,
                                               const std::vector<HostArg>& args) {
  namespace M = methods;
  if (name == M::kCheckLang.name) return checklang();
  if (name == M::kGetUptime.name) return options_.uptimeSeconds.value_or(monotonicSeconds());
  // Ad methods leave here, so the chain below handles only events, the store, ratings and shares.
  if (isAdMethod(name)) return dispatchAd(name);
  if (name == M::kNormalEvent.name) {
    const std::string& event = text(args, 0);
    if (event == "Play_TimeMode") timeGameRunning_ = true;
    logEvent(event, {});
  } else if (name == M::kCs1Event.name) {
    // The pair takes argument 2 before argument 1, and the two pairs of the next branch likewise
    // take 2, 1 and 4, 3.
    logEvent(text(args, 0), {{text(args, 2), text(args, 1)}});
  } else if (name == M::kCs2Event.name) {
    if (text(args, 0) == "TimeModeRank") timeGameRunning_ = false;
    logEvent(text(args, 0), {{text(args, 2), text(args, 1)}, {text(args, 4), text(args, 3)}});
  } else if (name == M::kOpenStore.name) {
    out_ << "host: openstore: a phone would open the store page of app "
         << quotedText(text(args, 0)) << '\n';
  } else if (name == M::kPopRate.name) {
    out_ << "host: poprate: a phone would ask for a rating now (language " << number(args, 0)
         << ")\n";
  } else if (name == M::kCallShareText.name) {
    const int lang = number(args, 0);
    const std::string shared = shareText(lang);
    share(shareTextRecord(utcTimestamp(unixNow()), lang, shared), shared);
  } else if (name == M::kCallShare.name) {
    const std::string& image = text(args, 0);
    const int counter = number(args, 1), lang = number(args, 2);
    std::error_code ec;
    // A missing image only prints a message; the share still goes out with its path. The
    // error_code overload reports a failed lookup without throwing.
    if (!std::filesystem::is_regular_file(image, ec)) {
      out_ << "host: callShare: the image " << quotedText(image) << " does not exist\n";
    }
    const std::string shared = timeModeShareText(counter, lang);
    share(shareImageRecord(utcTimestamp(unixNow()), lang, counter, shared, image), shared, image);
  }
  return HostValue{std::monostate{}};
}

std::optional<HostValue> DesktopHost::dispatchAd(std::string_view name) {
  namespace M = methods;
  if (name == M::kGetBanner.name) return getbanner();
  // While a full-screen ad is up, this and the reward query answer false even when the option says
  // ready.
  if (name == M::kGetChaye.name) {
    return options_.interstitialReady && !ads_.isFullScreenShown();
  }
  if (name == M::kGetReward.name) return options_.videoReady && !ads_.isFullScreenShown();
  if (name == M::kShowBanner.name) {
    if (!ads_.showBanner()) out_ << "host: showbanner: no scene to show the banner on\n";
  } else if (name == M::kHideBanner.name) {
    ads_.hideBanner();
  } else if (name == M::kShowChaye.name) {
    showchaye();
  } else if (name == M::kShowReward.name) {
    showreward();
  }
  return HostValue{std::monostate{}};
}

// A forced value outside 1..4 is ignored and the locale decides.
int DesktopHost::checklang() const {
  if (options_.language >= 1 && options_.language <= 4) return options_.language;
  return languageFromLocale(messagesLocale());
}

int DesktopHost::getbanner() const {
  // With a delay of 2.5 seconds this answers 0 at 2.4 seconds after construction and 1 from 2.5
  // on.
  if (!options_.bannerReady) return 0;
  const double loaded =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
  return loaded >= options_.bannerDelaySeconds ? 1 : 0;
}

void DesktopHost::showchaye() {
  // The status is fixed when the ad opens; an event that flips timeGameRunning_ while it is
  // showing does not change what closing it reports.
  const int status = timeGameRunning_ ? status::kAdClosedBeforeTimeResult : status::kAdClosed;
  // Nothing is reported for the ignored request, since the ad already on screen reports its own
  // status when closed.
  if (ads_.isFullScreenShown()) {
    out_ << "host: showchaye: an ad is already on screen; ignored\n";
  } else if (!ads_.showInterstitial(status)) {
    // Nothing to draw on: the ad is over at once, so the game's music comes back.
    out_ << "host: showchaye: no scene; the interstitial closes at once\n";
    reportStatus(status);
  }
}

void DesktopHost::showreward() {
  if (ads_.isFullScreenShown()) {
    out_ << "host: showreward: an ad is already on screen; ignored\n";
  } else if (!ads_.showVideo(status::kVideoFinished, status::kAdClosed)) {
    out_ << "host: showreward: no scene; the video counts as played at once\n";
    // With no sheet to close, no callback would ever run, so the result is reported here.
    reportStatus(status::kVideoFinished);
  }
}

// Printing comes before storing, so the line shows up in the output even when the file cannot be
// written.
void DesktopHost::logEvent(const std::string& event, const EventParams& params) {
  const std::string line = analyticsLine(utcTimestamp(unixNow()), event, params);
  out_ << "host: analytics " << line << '\n';
  recordEvent(line);
}

void DesktopHost::recordEvent(const std::string& line) {
  const auto folder = dataFolder();
  // An empty folder is refused because the path would then be relative and the file would land in
  // the current directory.
  if (folder.empty() || !appendLine(folder / kAnalyticsFile, line)) {
    out_ << "host: analytics: could not write to "
         << quotedText((folder / kAnalyticsFile).string()) << '\n';
  }
}

void DesktopHost::share(const std::string& json, const std::string& shared,
                        const std::string& image) {
  out_ << "host: share " << json << '\n';
  deliverShare(json, shared, image);
}

// Each share replaces the last one, whereas events pile up in their file. The text and image
// parameters go unused here and exist for overriding classes.
void DesktopHost::deliverShare(const std::string& json, const std::string&,
                               const std::string&) {
  const auto folder = dataFolder();
  std::string contents = json;
  contents.push_back('\n');
  if (folder.empty() || !replaceFile(folder / kShareFile, contents)) {
    out_ << "host: share: could not write to " << quotedText((folder / kShareFile).string())
         << '\n';
  }
}

}  // namespace host
