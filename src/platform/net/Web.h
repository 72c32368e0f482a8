#pragma once

#include <map>
#include <memory>
#include <string>

#include "platform/core/Form.h"
#include "platform/core/Instances.h"
#include "platform/net/WebTransport.h"

namespace fennimar {

/// A request on its way. It is disposed when it is answered, and disposing it cancels it.
class WebCall : public Object {
public:
    using OnAnswer = Callback<const std::string&>;
    using OnError = Callback<const WebError&>;

    WebCall(OnAnswer onAnswer, OnError onError)
        : _onAnswer(*this, std::move(onAnswer)), _onError(*this, std::move(onError)) {}

private:
    friend class Web;

    void finish(const WebResponse& response);

    HeldCallback<const std::string&> _onAnswer;
    HeldCallback<const WebError&> _onError;
};

/// Web requests, to http and https addresses only. Unless it is cancelled each ends in exactly one of its two
/// callbacks, between frames: with the answer's body, or with an error, which any status outside 200 to 299 is.
///
///     web().postForm(url, {{"id", id}}, guarded(&Letter::onDetail), guarded(&Letter::onFailure));
class Web : public Single<Web> {
public:
    /// Without a transport the device is offline.
    explicit Web(std::shared_ptr<WebTransport> transport = nullptr) : _transport(std::move(transport)) {}

    Ref<WebCall> get(std::string url, WebCall::OnAnswer onAnswer, WebCall::OnError onError = nullptr);
    Ref<WebCall> postForm(std::string url, const Form& form, WebCall::OnAnswer onAnswer,
                          WebCall::OnError onError = nullptr);
    Ref<WebCall> post(std::string url, std::string contentType, std::string body, WebCall::OnAnswer onAnswer,
                      WebCall::OnError onError = nullptr);

protected:
    void onDispose() override;

private:
    Ref<WebCall> send(WebRequest request, Ref<WebCall> call);
    WebTransport::Respond responderFor(WebTransport::Id id);
    void onResponse(WebTransport::Id id, const WebResponse& response);

    std::shared_ptr<WebTransport> _transport;
    std::map<WebTransport::Id, Ref<WebCall>> _calls;
    WebTransport::Id _lastId = 0;
};

inline Web& web() {
    return Web::Instance();
}

} // namespace fennimar
