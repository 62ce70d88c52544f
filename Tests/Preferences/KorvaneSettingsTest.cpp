// Overrides of hosts and numbers.
#include "Platform/Preferences/KorvaneSettings.h"
#include "Tests/Preferences/PreferencesFixture.h"

namespace korvane::test {
namespace {

const QString domain = QStringLiteral("com.zorvex.korvane");

class Settings : public PreferencesFixture {};

TEST_F(Settings, HaveTheServicesOwnHostsUntilOneBaseReplacesThem) {
    EXPECT_EQ(KorvaneSettings::flickrUploadHost(), QStringLiteral("https://up.flickr.com"));
    EXPECT_EQ(KorvaneSettings::flickrRESTHost(), QStringLiteral("https://api.flickr.com"));
    EXPECT_EQ(KorvaneSettings::flickrSignInHost(), QStringLiteral("https://www.flickr.com"));
    EXPECT_EQ(KorvaneSettings::vimeoRESTHost(), QStringLiteral("http://vimeo.com"));
    EXPECT_EQ(KorvaneSettings::vimeoSignInHost(), QStringLiteral("https://vimeo.com"));

    put(domain, R"({"KORVANE_FLICKR_URL": "http://[::1]:4000/", "KORVANE_VIMEO_URL": "https://video.example/base//"})");
    EXPECT_EQ(KorvaneSettings::flickrUploadHost(), QStringLiteral("http://[::1]:4000"));
    EXPECT_EQ(KorvaneSettings::vimeoSignInHost(), QStringLiteral("https://video.example/base"));
    home.setEnvironment("KORVANE_FLICKR_URL", "http://127.0.0.1:5000");
    EXPECT_EQ(KorvaneSettings::flickrRESTHost(), QStringLiteral("http://127.0.0.1:5000"));
    EXPECT_TRUE(log.lines().isEmpty());
}

TEST_F(Settings, TakeOnlySafeBaseAddresses) {
    for (const auto *taken : {"http://localhost", "HTTP://LocalHost:80", "http://127.9.9.9", "https://10.0.0.1"}) {
        home.setEnvironment("KORVANE_VIMEO_URL", taken);
        ASSERT_TRUE(KorvaneSettings::vimeoURL()) << taken;
        EXPECT_EQ(KorvaneSettings::vimeoURL()->absoluteString(), QLatin1String(taken));
    }
    for (const auto *refused :
         {"http://photos.example", "http://10.0.0.1", "http://127.0.0.1.example", "http://localhost.example",
          "nonsense", "ftp://localhost", "file:///tmp", "https://", "/", "https://me:hidden@photos.example",
          "https://a.example/?q=1", "https://a.example#f", "https://a b.example", "http://localhost@photos.example"}) {
        home.setEnvironment("KORVANE_VIMEO_URL", refused);
        EXPECT_FALSE(KorvaneSettings::vimeoURL()) << refused;
        EXPECT_EQ(KorvaneSettings::vimeoRESTHost(), QStringLiteral("http://vimeo.com"));
    }
    const QStringList said = log.lines();
    EXPECT_FALSE(said.isEmpty());
    EXPECT_EQ(said.filter(QStringLiteral("hidden")), QStringList());
    EXPECT_FALSE(KorvaneSettings::vimeoURL());
    EXPECT_EQ(log.lines(), said) << "said once";
}

TEST_F(Settings, KeepNumbersWithinTheirRange) {
    const std::tuple<const char *, int, int, int> cases[] = {
        {R"({})", 3, 1, 0},
        {R"({"FlickrParallelUploads": 5, "VimeoParallelUploads": 2, "DisplayImageMaxPixels": 2048})", 5, 2, 2048},
        {R"({"FlickrParallelUploads": 0, "VimeoParallelUploads": -9, "DisplayImageMaxPixels": -1})", 1, 1, 0},
        {R"({"FlickrParallelUploads": 99999999999, "VimeoParallelUploads": 1e300})", 16, 4, 0},
        {R"({"FlickrParallelUploads": "7", "VimeoParallelUploads": 3.9})", 7, 3, 0},
        {R"({"FlickrParallelUploads": "many", "VimeoParallelUploads": [2], "DisplayImageMaxPixels": true})", 3, 1, 0},
    };
    for (const auto &[text, flickr, vimeo, pixels] : cases) {
        put(domain, text);
        EXPECT_EQ(KorvaneSettings::flickrParallelUploads(), flickr) << text;
        EXPECT_EQ(KorvaneSettings::vimeoParallelUploads(), vimeo) << text;
        EXPECT_EQ(KorvaneSettings::displayImageMaxPixels(), pixels) << text;
    }
}

TEST_F(Settings, AllowTheCellularNetworkUnlessItIsClearlyForbidden) {
    const std::pair<const char *, bool> cases[] = {{R"({})", true},
                                                   {R"({"UploadsOverCellular": false})", false},
                                                   {R"({"UploadsOverCellular": true})", true},
                                                   {R"({"UploadsOverCellular": "false"})", true}};
    for (const auto &[text, allowed] : cases) {
        put(domain, text);
        EXPECT_EQ(KorvaneSettings::uploadsOverCellular(), allowed) << text;
    }
    EXPECT_EQ(log.lines().filter(QStringLiteral("UploadsOverCellular")).size(), 1);
}

} // namespace
} // namespace korvane::test
