#pragma once

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

#include <map>
#include <string>
#include <vector>

namespace foil
{

// What must hold in a shop at every moment of play, however it was played: each counter can always be finished, and
// serves one customer at a time; nobody on an errand stands still for two hours of the shop's clock; and every box
// and every piece of stock is on a shelf, a rack or a counter, in a hand, a box or a bag, or else lies where a player
// can see it. The bots look with it every few seconds of play and report what it finds.
class ShopWatch
{
public:
    // How long someone on an errand may stand still, in hours of the shop's clock.
    static constexpr float kLongestStill = 2;

    // Looks at the shop as it is now; off the shop floor it does nothing. What it finds is kept, each line once.
    void Look();
    // What was found since the last call.
    std::vector<std::string> TakeProblems();
    // The shop has been left, or a new day has begun: who stood where, and for how long, is forgotten.
    void Forget();

    // The most customers in one counter's queue, for a bot that saves and quits while counters are crowded.
    static int LongestQueue();

private:
    // Someone or something that is watched for not moving or not being reachable, by its place in its list.
    struct Still
    {
        Vec3 anchor{0};
        float hours = 0;      // on the shop's clock, since it was last at least a step from its anchor
        float seconds = 0;    // of play, for what must not last even briefly
        std::string mark;     // what it was doing, for what may stand still but not stop
        Vec3 at{0};           // where it was last seen
        float motionless = 0; // seconds of play since it last moved at all
    };

    void LookAtCounters(float seconds);
    void LookAtServing(float hours);
    void LookAtPeople(float hours, float seconds);
    template <class Person>
    void LookAtEach(std::string_view kind, const RefList<Person>& people, float hours, float seconds);
    // Two who have stood still for a moment never stand inside each other.
    void LookForBodiesInBodies();
    void LookAtBoxesAndGoods(float seconds);
    // Each kind of problem, `what`, is told once, the first time it is seen.
    void Report(const std::string& what, std::string problem);
    static void Advance(Still& still, Vec3 position, float hours, float seconds);

    std::map<std::string, Still> m_Still; // by a name that says who or what it is
    std::vector<std::string> m_Problems;
    std::vector<std::string> m_Reported;
    float m_LastHour = -1;
    double m_LastTime = -1;
};

} // namespace foil
