/*
 * Small value types for 2D and 3D math, with a 4x4 matrix that places, combines and inverts affine
 * transforms. TRS builds a matrix from position, rotation and scale, operator* chains matrices,
 * MultiplyPoint applies one to a point and InverseAffine undoes it. Translation lives in the last
 * column, and the bottom row is expected to stay 0, 0, 0, 1.
 */
#pragma once

#include <cmath>

namespace engine {

struct Vector2 {
  float x = 0, y = 0;
  friend Vector2 operator+(Vector2 a, Vector2 b) { return {a.x + b.x, a.y + b.y}; }
  friend Vector2 operator-(Vector2 a, Vector2 b) { return {a.x - b.x, a.y - b.y}; }
  friend Vector2 operator*(Vector2 a, float s) { return {a.x * s, a.y * s}; }
  // Compares the floats exactly, without a tolerance, as do the other types' comparisons.
  friend bool operator==(Vector2 a, Vector2 b) = default;
  float Length() const { return std::sqrt(x * x + y * y); }
};

struct Vector3 {
  float x = 0, y = 0, z = 0;
  friend Vector3 operator+(Vector3 a, Vector3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
  friend Vector3 operator-(Vector3 a, Vector3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
  friend Vector3 operator*(Vector3 a, float s) { return {a.x * s, a.y * s, a.z * s}; }
  friend bool operator==(Vector3 a, Vector3 b) = default;
  static Vector3 One() { return {1, 1, 1}; }
  static Vector3 Scale(Vector3 a, Vector3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
  float Length() const { return std::sqrt(x * x + y * y + z * z); }
};

struct Color {
  // A default colour is opaque white, not zero like the vectors.
  float r = 1, g = 1, b = 1, a = 1;
  friend bool operator==(Color a, Color b) = default;
};

// An axis-aligned rectangle: (x, y) its lower corner, then its size.
struct Rect {
  float x = 0, y = 0, width = 0, height = 0;
  friend bool operator==(Rect a, Rect b) = default;
};

// A 4x4 affine transform, row-major, acting on column vectors.
struct Matrix4 {
  float m[4][4] = {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}};

  // Empty braces keep the member initializer of m, which is the identity.
  static Matrix4 Identity() { return {}; }
  // Translation * rotation (Euler degrees, applied Z, then X, then Y) * scale.
  static Matrix4 TRS(Vector3 t, Vector3 eulerDegrees, Vector3 s) {
    const float k = 3.14159265358979323846f / 180.0f;
    float cx = std::cos(eulerDegrees.x * k), sx = std::sin(eulerDegrees.x * k);
    float cy = std::cos(eulerDegrees.y * k), sy = std::sin(eulerDegrees.y * k);
    float cz = std::cos(eulerDegrees.z * k), sz = std::sin(eulerDegrees.z * k);
    // R = Ry * Rx * Rz
    float r[3][3] = {
        {cy * cz + sy * sx * sz, -cy * sz + sy * sx * cz, sy * cx},
        {cx * sz, cx * cz, -sx},
        {-sy * cz + cy * sx * sz, sy * sz + cy * sx * cz, cy * cx},
    };
    Matrix4 out;
    float sc[3] = {s.x, s.y, s.z};
    for (int i = 0; i < 3; ++i) {
      // Scaling column j by sc[j] makes the scale act before the rotation. With scale (2, 1, 1),
      // 90 degrees about Z and translation (5, 0, 0), the point (1, 0, 0) becomes (2, 0, 0), then
      // (0, 2, 0), then (5, 2, 0), up to rounding.
      for (int j = 0; j < 3; ++j) out.m[i][j] = r[i][j] * sc[j];
    }
    out.m[0][3] = t.x;
    out.m[1][3] = t.y;
    out.m[2][3] = t.z;
    return out;
  }

  // The product applies b first and then a, so order matters: a parent's matrix goes on the left
  // of its child's.
  friend Matrix4 operator*(const Matrix4& a, const Matrix4& b) {
    Matrix4 out;
    for (int i = 0; i < 4; ++i) {
      for (int j = 0; j < 4; ++j) {
        float sum = 0;
        for (int k = 0; k < 4; ++k) sum += a.m[i][k] * b.m[k][j];
        out.m[i][j] = sum;
      }
    }
    return out;
  }

  // Treats p as having a fourth coordinate of 1, so the translation is added; the bottom row is
  // not read and there is no perspective divide.
  Vector3 MultiplyPoint(Vector3 p) const {
    return {m[0][0] * p.x + m[0][1] * p.y + m[0][2] * p.z + m[0][3],
            m[1][0] * p.x + m[1][1] * p.y + m[1][2] * p.z + m[1][3],
            m[2][0] * p.x + m[2][1] * p.y + m[2][2] * p.z + m[2][3]};
  }

  // Inverse of an affine matrix (the 3x3 part must be invertible; a singular one gives identity).
  Matrix4 InverseAffine() const {
    const auto& a = m;
    // Determinant of the 3x3 part, expanded along its first row.
    float det = a[0][0] * (a[1][1] * a[2][2] - a[1][2] * a[2][1]) -
                a[0][1] * (a[1][0] * a[2][2] - a[1][2] * a[2][0]) +
                a[0][2] * (a[1][0] * a[2][1] - a[1][1] * a[2][0]);
    // Only an exact zero counts as singular; a tiny determinant still goes through the division.
    if (det == 0.0f) return Identity();
    float inv = 1.0f / det;
    Matrix4 out;
    // The 3x3 inverse is the transposed cofactor matrix divided by the determinant.
    out.m[0][0] = (a[1][1] * a[2][2] - a[1][2] * a[2][1]) * inv;
    out.m[0][1] = (a[0][2] * a[2][1] - a[0][1] * a[2][2]) * inv;
    out.m[0][2] = (a[0][1] * a[1][2] - a[0][2] * a[1][1]) * inv;
    out.m[1][0] = (a[1][2] * a[2][0] - a[1][0] * a[2][2]) * inv;
    out.m[1][1] = (a[0][0] * a[2][2] - a[0][2] * a[2][0]) * inv;
    out.m[1][2] = (a[0][2] * a[1][0] - a[0][0] * a[1][2]) * inv;
    out.m[2][0] = (a[1][0] * a[2][1] - a[1][1] * a[2][0]) * inv;
    out.m[2][1] = (a[0][1] * a[2][0] - a[0][0] * a[2][1]) * inv;
    out.m[2][2] = (a[0][0] * a[1][1] - a[0][1] * a[1][0]) * inv;
    for (int i = 0; i < 3; ++i) {
      // Undoes the translation after the inverse 3x3 part has been filled in. For x scaled by 2
      // and moved by 6, the inverse has 0.5 and -3, so 1 maps to 8 and back to 0.5 * 8 - 3 = 1.
      out.m[i][3] = -(out.m[i][0] * a[0][3] + out.m[i][1] * a[1][3] + out.m[i][2] * a[2][3]);
    }
    return out;
  }
};

}  // namespace engine
