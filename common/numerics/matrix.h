// Small dense matrices: products, and linear systems solved by LU decomposition.
#pragma once

#include <array>
#include <initializer_list>
#include <optional>
#include <span>
#include <vector>

namespace ov::numerics {

class Matrix {
public:
    /// All zeros.
    Matrix(std::size_t rows, std::size_t columns) : rows_(rows), columns_(columns), values_(rows * columns) {}
    /// Throws std::invalid_argument for rows of different lengths.
    Matrix(std::initializer_list<std::initializer_list<float>> rows);

    std::size_t rows() const { return rows_; }
    std::size_t columns() const { return columns_; }
    std::span<float> operator[](std::size_t row) { return {values_.data() + row * columns_, columns_}; }
    std::span<const float> operator[](std::size_t row) const { return {values_.data() + row * columns_, columns_}; }

    bool operator==(const Matrix&) const = default;

private:
    std::size_t rows_;
    std::size_t columns_;
    std::vector<float> values_;
};

Matrix matrix_transpose(const Matrix& matrix);
/// The products throw std::invalid_argument when the shapes do not fit.
Matrix matrix_multiply(const Matrix& left, const Matrix& right);
std::vector<float> matrix_vector_multiply(const Matrix& matrix, std::span<const float> vector);

struct LuFactors {
    /// The upper factor, and below the diagonal the lower one, whose own diagonal is all ones.
    Matrix factors;
    /// For each row in turn, the row that it was exchanged with.
    std::vector<std::size_t> permutation;
};

/// Of a square matrix; nothing when a row is all zeros. Other singular matrices get a tiny pivot in place of zero.
std::optional<LuFactors> lu_decompose(Matrix matrix);
/// Replaces the right-hand side `values` by the solution.
void lu_back_substitute(const LuFactors& lu, std::span<float> values);

/// Both steps at once. False, with `values` unchanged, when a row is all zeros.
bool solve_linear(const Matrix& matrix, std::span<float> values);
std::optional<Matrix> matrix_inverse(const Matrix& matrix);

/// Row after row.
using Matrix3x3 = std::array<float, 9>;

/// By cofactors; nothing when the determinant is zero.
std::optional<Matrix3x3> Invert3x3(const Matrix3x3& matrix);

} // namespace ov::numerics
