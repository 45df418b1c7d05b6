// The blue-noise threshold arrays, which the build generates (see blue_noise/).
#pragma once

namespace ov::ink {

/// Thresholds from 0 to `top`, evenly spread. The array is a tile, with sides that are powers of two.
struct ThresholdArray {
    int rows;
    int columns;
    int top;
    const char16_t* values;

    int at(int row, int column) const { return values[(row & (rows - 1)) * columns + (column & (columns - 1))]; }
};

/// A and C are made for dots twice as close across the page as down it, the others for square dots.
extern const ThresholdArray kScreenA;
extern const ThresholdArray kScreenB;
extern const ThresholdArray kScreenC;
/// The first is for 1200 dots per inch.
extern const ThresholdArray kDesignJetFineScreen;
extern const ThresholdArray kDesignJetScreen;

} // namespace ov::ink
