/*
 * Component-wise arithmetic on three doubles, with no state beyond the vector itself. The compound
 * operators change the left operand and return it, so calls chain; their const member counterparts
 * apply them to a copy, which keeps each formula in one place.
 */
#include "Vector3.h"

#include <cmath>

Vector3::Vector3() : x(0.0), y(0.0), z(0.0) {}

Vector3::Vector3(double x, double y, double z) : x(x), y(y), z(z) {}

Vector3::Vector3(const Vector3& other) : x(other.x), y(other.y), z(other.z) {}

Vector3::Vector3(const Vector3& from, const Vector3& to)
    : x(to.x - from.x), y(to.y - from.y), z(to.z - from.z)
{
}

Vector3& Vector3::operator=(const Vector3& other)
{
    x = other.x;
    y = other.y;
    z = other.z;
    return *this;
}

// Adding a vector to itself works, since each component is read only for its own update.
Vector3& Vector3::operator+=(const Vector3& v)
{
    x += v.x;
    y += v.y;
    z += v.z;
    return *this;
}

Vector3 Vector3::operator+(const Vector3& v) const
{
    Vector3 result(*this);
    result += v;
    return result;
}

Vector3& Vector3::operator-=(const Vector3& v)
{
    x -= v.x;
    y -= v.y;
    z -= v.z;
    return *this;
}

Vector3 Vector3::operator-(const Vector3& v) const
{
    Vector3 result(*this);
    result -= v;
    return result;
}

Vector3& Vector3::operator*=(double a)
{
    x *= a;
    y *= a;
    z *= a;
    return *this;
}

Vector3 Vector3::operator*(double a) const
{
    Vector3 result(*this);
    result *= a;
    return result;
}

// With IEEE doubles, a zero divisor yields infinities or NaNs, not an error.
Vector3& Vector3::operator/=(double a)
{
    x /= a;
    y /= a;
    z /= a;
    return *this;
}

Vector3 Vector3::operator/(double a) const
{
    Vector3 result(*this);
    result /= a;
    return result;
}

// Order matters: (1, 0, 0) cross (0, 1, 0) gives (0, 0, 1), swapped operands negate it, and
// parallel vectors give zero.
Vector3 Vector3::cross(const Vector3& v) const
{
    return Vector3(y * v.z - z * v.y, z * v.x - x * v.z, x * v.y - y * v.x);
}

double Vector3::length() const
{
    return std::sqrt((x * x + y * y) + z * z);
}

Vector3& Vector3::normalize()
{
    // For example, (3, 0, 4) has length 5 and becomes (0.6, 0, 0.8).
    const double len = length();
    // A zero-length vector is left unchanged instead of becoming (NaN, NaN,
    // NaN). No caller passes one; the divisions themselves stay unguarded.
    if (len == 0.0)
        return *this;
    *this /= len;
    return *this;
}

// A free function, because a double on the left cannot have member operators.
Vector3 operator*(double a, const Vector3& v)
{
    return Vector3(v.x * a, v.y * a, v.z * a);
}
