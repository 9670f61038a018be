#pragma once

// Fixed facts about the program that the window title and the About page show,
// and the web addresses of its link buttons.
namespace AppInfo {

inline constexpr char kVersion[] = "12.01.0305";
inline constexpr char kReleaseDate[] = "03.2016";

// The device maker's web site (the image button at the bottom of the window).
inline constexpr char kMakerUrl[] = "https://www.vek-maker.example/";
// The distributor's web site (its address is also the caption of the link
// button and the "web:" line of the About page) and its support contact page.
inline constexpr char kDistributorAddress[] = "www.vek-dist.example";
inline constexpr char kDistributorUrl[] = "https://www.vek-dist.example/";
inline constexpr char kSupportUrl[] = "https://www.vek-dist.example/support";

// The user guide, looked up in the working directory.
inline constexpr char kUserGuideFile[] = "user_guide.pdf";

} // namespace AppInfo
