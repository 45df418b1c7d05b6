/*
 * Does dense matrix arithmetic in single precision and solves linear systems. The general path
 * factors a square matrix once into a lower and an upper triangle, kept in one matrix with a
 * record of the row swaps, and then substitutes each right-hand side through them; solving and
 * inverting both rest on this. The 3x3 inverse stands apart and uses cofactors. Sizes that don't
 * fit throw in the products and the factoring, while a matrix that can't be handled gives an empty
 * result.
 */
#include "numerics/matrix.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace ov::numerics {

namespace {

constexpr float kTinyPivot = 1e-20f;

// Sums in double to lose less to rounding. The length is that of `left`; `right` may be longer,
// which lu_back_substitute relies on. Empty spans give 0.
float dot(std::span<const float> left, std::span<const float> right)
{
    double sum = 0;
    for (std::size_t i = 0; i < left.size(); ++i)
        sum += double{left[i]} * right[i];
    return static_cast<float>(sum);
}

float largest_magnitude(std::span<const float> values)
{
    float largest = 0;
    for (const float value : values)
        largest = std::max(largest, std::abs(value));
    return largest;
}

/// The row from the diagonal down that is largest in `column` for its scale; the last of equal ones.
std::size_t pivot_row(const Matrix& matrix, std::span<const float> scales, std::size_t column)
{
    // Judges each candidate against the largest value of its own row, so scaling a row doesn't
    // change the choice: 10 in a row that reaches 1000 counts 0.01 and loses to 1 in a row that
    // reaches 2, which counts 0.5.
    const auto merit = [&](std::size_t row) { return scales[row] * std::abs(matrix[row][column]); };
    std::size_t best = column;
    for (std::size_t row = column + 1; row < matrix.rows(); ++row)
        if (merit(row) >= merit(best))
            best = row;
    return best;
}

} // namespace

Matrix::Matrix(std::initializer_list<std::initializer_list<float>> rows)
    : rows_(rows.size()), columns_(rows_ == 0 ? 0 : rows.begin()->size())
{
    for (const auto& row : rows) {
        if (row.size() != columns_)
            throw std::invalid_argument("The rows of a matrix differ in length.");
        values_.insert(values_.end(), row.begin(), row.end());
    }
}

Matrix matrix_transpose(const Matrix& matrix)
{
    Matrix result(matrix.columns(), matrix.rows());
    for (std::size_t row = 0; row < matrix.rows(); ++row)
        for (std::size_t column = 0; column < matrix.columns(); ++column)
            result[column][row] = matrix[row][column];
    return result;
}

Matrix matrix_multiply(const Matrix& left, const Matrix& right)
{
    if (left.columns() != right.rows())
        throw std::invalid_argument("Non conforming matrices in matrix multiply.");
    // Turns the columns of `right` into rows, which dot can take as spans.
    const Matrix columns = matrix_transpose(right);
    Matrix product(left.rows(), right.columns());
    for (std::size_t row = 0; row < product.rows(); ++row)
        for (std::size_t column = 0; column < product.columns(); ++column)
            product[row][column] = dot(left[row], columns[column]);
    return product;
}

std::vector<float> matrix_vector_multiply(const Matrix& matrix, std::span<const float> vector)
{
    if (matrix.columns() != vector.size())
        throw std::invalid_argument("Non conforming matrices in matrix_vector_mult.");
    std::vector<float> product(matrix.rows());
    for (std::size_t row = 0; row < product.size(); ++row)
        product[row] = dot(matrix[row], vector);
    return product;
}

std::optional<LuFactors> lu_decompose(Matrix matrix)
{
    const std::size_t size = matrix.rows();
    if (matrix.columns() != size)
        throw std::invalid_argument("Only a square matrix has LU factors.");
    std::vector<float> scales(size);
    for (std::size_t row = 0; row < size; ++row) {
        const float largest = largest_magnitude(matrix[row]);
        // A row of zeros makes the matrix singular and would give an infinite scale. This is the
        // only case with an empty result.
        if (largest == 0)
            return std::nullopt;
        scales[row] = 1 / largest;
    }

    std::vector<std::size_t> permutation(size);
    for (std::size_t column = 0; column < size; ++column) {
        // Rows must run from the top, since each uses the finished values above it in this column.
        // Above the diagonal k stops at the row, which gives the upper triangle; from the diagonal
        // down it stops at the column, which gives the lower one before its division by the pivot.
        for (std::size_t row = 0; row < size; ++row)
            for (std::size_t k = 0; k < std::min(row, column); ++k)
                matrix[row][column] -= matrix[row][k] * matrix[k][column];

        const std::size_t chosen = permutation[column] = pivot_row(matrix, scales, column);
        if (chosen != column) {
            // Swaps whole rows, including the lower factors already found, so the factors match
            // the rows in their final order. The scale moves with its row.
            std::swap_ranges(matrix[chosen].begin(), matrix[chosen].end(), matrix[column].begin());
            std::swap(scales[chosen], scales[column]);
        }
        float& pivot = matrix[column][column];
        // Keeps the divisions here and in lu_back_substitute defined when no row offers a pivot
        // other than 0.
        if (pivot == 0)
            pivot = kTinyPivot;
        for (std::size_t row = column + 1; row < size; ++row)
            matrix[row][column] /= pivot;
    }
    return LuFactors{std::move(matrix), std::move(permutation)};
}

void lu_back_substitute(const LuFactors& lu, std::span<float> values)
{
    const std::size_t size = lu.permutation.size();
    // Solves the lower triangle from the top, repeating the row swaps in the order they were made.
    // Its diagonal is 1 and not stored, so nothing is divided. For {{0, 2}, {1, 1}} the swap turns
    // the values 4, 3 into 3, 4.
    for (std::size_t row = 0; row < size; ++row) {
        std::swap(values[row], values[lu.permutation[row]]);
        values[row] -= dot(lu.factors[row].first(row), values);
    }
    // Solves the upper triangle from the bottom, where each row needs only the results below it.
    // In the same example 4 / 2 = 2, then (3 - 1 * 2) / 1 = 1, so the solution is 1, 2.
    for (std::size_t row = size; row-- > 0;) {
        const float known = dot(lu.factors[row].subspan(row + 1), values.subspan(row + 1));
        values[row] = (values[row] - known) / lu.factors[row][row];
    }
}

// `values` holds the right-hand side, one number for each row, and is overwritten with the
// solution. It stays as it was when the result is false.
bool solve_linear(const Matrix& matrix, std::span<float> values)
{
    const auto lu = lu_decompose(matrix);
    if (lu)
        lu_back_substitute(*lu, values);
    return lu.has_value();
}

std::optional<Matrix> matrix_inverse(const Matrix& matrix)
{
    const auto lu = lu_decompose(matrix);
    if (!lu)
        return std::nullopt;
    // Solves for one unit vector at a time with the same factors. Each solution is a column of the
    // inverse but is stored as a row, where it is contiguous; the transpose at the end puts this
    // right.
    Matrix columns(matrix.rows(), matrix.rows());
    for (std::size_t column = 0; column < columns.rows(); ++column) {
        columns[column][column] = 1;
        lu_back_substitute(*lu, columns[column]);
    }
    return matrix_transpose(columns);
}

std::optional<Matrix3x3> Invert3x3(const Matrix3x3& matrix)
{
    // With indices that wrap around, every cofactor has the same form and no sign of its own.
    const auto at = [&](int row, int column) { return matrix[row % 3 * 3 + column % 3]; };
    // For row 0 and column 1 this is m[5] * m[6] - m[3] * m[8], already with the sign that a
    // cofactor there needs.
    const auto cofactor = [&](int row, int column) {
        return at(row + 1, column + 1) * at(row + 2, column + 2) - at(row + 1, column + 2) * at(row + 2, column + 1);
    };
    const float determinant = at(0, 0) * cofactor(0, 0) + at(0, 1) * cofactor(0, 1) + at(0, 2) * cofactor(0, 2);
    if (determinant == 0)
        return std::nullopt;

    Matrix3x3 inverse;
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 3; ++column)
            inverse[row * 3 + column] = cofactor(column, row) / determinant;
    return inverse;
}

} // namespace ov::numerics
