#pragma once
// Every host method the game calls, with its JNI signature: the one list both the game's
// bridge and our hosts go by.

#include <array>
#include <string_view>

namespace host {

struct Method {
  std::string_view name;
  std::string_view signature;
};

namespace methods {
inline constexpr Method kCheckLang{"checklang", "()I"};
inline constexpr Method kGetUptime{"getuptime", "()I"};
inline constexpr Method kGetBanner{"getbanner", "()I"};
inline constexpr Method kShowBanner{"showbanner", "()V"};
inline constexpr Method kHideBanner{"hidebanner", "()V"};
inline constexpr Method kGetChaye{"getchaye", "()Z"};
inline constexpr Method kShowChaye{"showchaye", "()V"};
inline constexpr Method kGetReward{"getreward", "()Z"};
inline constexpr Method kShowReward{"showreward", "()V"};
inline constexpr Method kNormalEvent{"normalevent", "(Ljava/lang/String;)V"};
inline constexpr Method kCs1Event{
    "cs1event", "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V"};
inline constexpr Method kCs2Event{
    "cs2event",
    "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;"
    "Ljava/lang/String;)V"};
inline constexpr Method kOpenStore{"openstore", "(Ljava/lang/String;)V"};
inline constexpr Method kPopRate{"poprate", "(I)V"};
inline constexpr Method kCallShareText{"callShareText", "(I)V"};
inline constexpr Method kCallShare{"callShare", "(Ljava/lang/String;II)V"};

// The ad methods: a host built without ads lacks all of them.
inline constexpr std::array kAdMethods{kGetBanner, kShowBanner, kHideBanner, kGetChaye,
                                       kShowChaye, kGetReward,  kShowReward};
inline constexpr std::array kAll{kCheckLang,  kGetUptime, kGetBanner,   kShowBanner,
                                 kHideBanner, kGetChaye,  kShowChaye,   kGetReward,
                                 kShowReward, kNormalEvent, kCs1Event,  kCs2Event,
                                 kOpenStore,  kPopRate,   kCallShareText, kCallShare};
}  // namespace methods

// The game's native call-back, "getstatus" taking one int.
namespace status {
inline constexpr int kVideoFinished = 1;
inline constexpr int kAdClosed = 2;
inline constexpr int kAdClosedBeforeTimeResult = 3;
}  // namespace status

}  // namespace host
