// The tone curve of perceptual gray printing: a straight middle, joined to (0, 0) and (1, 1) by cubic toes.
#pragma once

namespace ov::profilekit {

class ContrastCurve {
public:
    /// `black` is the darkest printable L* / 100. At contrast 0 the middle takes `black` to 0 and 1 to 1, so mid-tones
    /// print at their own lightness; a higher contrast is steeper, a lower one flatter.
    ContrastCurve(double black, double contrast);

    double operator()(double t) const;

private:
    /// From the origin to a line, which it meets with the same slope.
    class Toe {
    public:
        /// The line has the value `middle` at 0.5.
        Toe(double middle, double slope);

        double end() const { return end_; }
        double operator()(double t) const;

    private:
        /// Where the line passes above the origin, the cubic gives t from y.
        bool inverse_;
        double reach_; ///< of the cubic's own argument
        double end_;
        double cubic_;
        double linear_;
    };

    double middle_;
    double slope_;
    Toe low_;
    Toe high_;
};

} // namespace ov::profilekit
