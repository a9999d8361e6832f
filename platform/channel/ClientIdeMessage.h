#pragma once

#include <deque>

#include "engine/scene/Behaviour.h"
#include "platform/channel/ClientIdeSystem.h"

namespace mirvel {

// The receiving half of the native channel: the host calls these methods between frames. It holds the callbacks
// that ClientIdeSystem parks, and passes the other answers to the widgets they are meant for. The first one
// created lasts for the process. An answer that cannot be read, or whose widget is missing, is logged and dropped.
class ClientIdeMessage : public Behaviour {
public:
    // Null until one is created.
    static ClientIdeMessage* Instance();

    // The result of a video. A success report with an empty text leaves the request pending.
    void callMsg(const std::string& info);
    void callFail(const std::string& info);
    // JSON, or an empty text to keep what is known. Serves the oldest request.
    void callChannel(const std::string& info);
    void callYSVal(const std::string& text);
    void callAbPath(const std::vector<std::string>& paths);

    void callNaviteData(const std::string& ad);
    void callIconNaviteData(const std::string& ad);
    void IconSetActive(const std::string& type);
    void hideNavite();
    void hideIconNavite();
    void abMask(const std::string& val);
    void callAcceptOperate(const std::string& type);
    // "jump" passes the privacy gate; anything else makes it check the consent again.
    void callSHowPP(const std::string& j);

protected:
    void OnCreate() override;

private:
    friend class ClientIdeSystem;

    ResultCallback _action;
    std::deque<ChannelCallback> _actionCh;
    TextCallback _actionString;
    PathsCallback _actionAb;
    ChannelObj _channel;
};

} // namespace mirvel
