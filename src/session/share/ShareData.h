#pragma once

#include <string>
#include <string_view>

#include "platform/core/Form.h"

namespace fennimar {

/// A moment to share, as a link to the page of the web server that shows it. Its kinds follow below.
///
///     GenericShareData(title, description).getLink(Config::BASE_URL)
class ShareData {
public:
    /// The most characters of a value that go into a link.
    static constexpr std::size_t MAX_CONTENT_LENGTH = 256;

    explicit ShareData(std::string linkPrefix = "share/generic", Form data = {})
        : _linkPrefix(std::move(linkPrefix)), _data(std::move(data)) {}

    std::string getLink(std::string_view baseUrl) const;

protected:
    const Form& data() const { return _data; }

private:
    std::string _linkPrefix;
    Form _data;
};

class GenericShareData : public ShareData {
public:
    GenericShareData(const std::string& title, const std::string& description);
};

class AwardShareData : public ShareData {
public:
    AwardShareData(const std::string& userName, const std::string& achievementName, int achievementIndex);
};

class ScreenshotShareData : public ShareData {
public:
    ScreenshotShareData(const std::string& fileName, const std::string& caption);

    /// The address of the uploaded screenshot.
    std::string url() const;
    std::string caption() const { return data().text("message"); }
};

class BonusCardShareData : public ShareData {
public:
    BonusCardShareData(const std::string& bonusCardId, const std::string& bonusCardFace,
                       const std::string& bonusCardName);
};

} // namespace fennimar
