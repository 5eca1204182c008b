#pragma once

#include "engine/core/Signal.h"
#include "engine/scene/Object.h"

#include <array>

// How long a run has lasted, reported at marks from one to twenty minutes; and the start of the second attribution
// service.
namespace foil
{

class QelvSessionAnalyticsManager : public Component
{
public:
    static constexpr int kMarks = 8;
    static constexpr std::array<int, kMarks> kMinutes{1, 2, 3, 4, 5, 10, 15, 20};

    static Ref<QelvSessionAnalyticsManager> Instance();
    // Raised at each mark that is on, whether or not analytics could take it.
    static Signal<>& MinuteEvent(int mark);

    void SendAnalytics(const std::string& eventName);

    // Which marks are sent: 1, 2, 3, 4, 5, 10, 15 and 20 minutes.
    std::array<bool, kMarks> m_IsMarkOn{};
    int currentMinutes = 0;

private:
    void OnCreate() override;
    void OnStart() override { Run(Ticker()); }
    Sequence Ticker();
};

class AttributionSdkInitializer : public Component
{
public:
    void AttributionConnect();

    // A secret, from services.json ("attribution.key"): it is never written anywhere.
    std::string attributionKey;

private:
    void OnCreate() override;
    void OnStart() override { AttributionConnect(); }
};

} // namespace foil
