#pragma once

namespace game {

/// What the building earns in play: the money per second its floors' kills pay, averaged over
/// the last minutes of building time. Only the time the building is shown and running counts
/// (the boss room and a video leave the meter standing), and only the floors' own pay (the
/// street's zombies and the doubling of double income are left out), so the rate is what the
/// building earns by itself. The average weighs the latest seconds most, fading over
/// `AveragingSeconds`; a fresh meter is fair from its first second, since it divides by the
/// time it has seen.
///
/// The prizes of the siege and the chase, the instant money and the money earned while the game
/// is closed are reckoned on it: the balance's offline estimate (the floors' LaneIncomePerSecond)
/// lies 25 to 190 times below what the floors pay in play.
class PlayIncomeMeter {
public:
    /// Seconds of building time over which the average fades.
    static constexpr double AveragingSeconds = 180.0;
    /// Seconds of building time before the meter has a measure of its own.
    static constexpr double MeasuredAfterSeconds = 5.0;

    /// A floor's kill paid `amount` $.
    void Earned(double amount);
    /// `seconds` of building time passed.
    void Advance(double seconds);
    /// $/s, the average; 0 before anything was counted.
    double PerSecond() const;
    /// True once it has seen enough building time to tell a rate.
    bool HasMeasure() const { return _seconds >= MeasuredAfterSeconds; }
    /// Starts again from a rate measured before (a saved game's), as if it had stood there for
    /// the whole averaging time.
    void Restore(double perSecond);

private:
    double _money = 0.0;    // $ earned, each faded by its age
    double _seconds = 0.0;  // building time, faded the same way
};

}  // namespace game
