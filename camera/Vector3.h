#pragma once

// A point or direction in scene coordinates: three doubles with the
// component-wise arithmetic the camera needs. A plain value, copied freely.
class Vector3 {
public:
    double x;
    double y;
    double z;

    Vector3();
    Vector3(double x, double y, double z);
    Vector3(const Vector3& other);
    // The vector from one point to another: to - from.
    Vector3(const Vector3& from, const Vector3& to);

    Vector3& operator=(const Vector3& other);
    Vector3& operator+=(const Vector3& v);
    Vector3 operator+(const Vector3& v) const;
    Vector3& operator-=(const Vector3& v);
    Vector3 operator-(const Vector3& v) const;
    Vector3& operator*=(double a);
    Vector3 operator*(double a) const;
    Vector3& operator/=(double a);
    Vector3 operator/(double a) const;

    // this x v, with this vector as the left factor.
    Vector3 cross(const Vector3& v) const;
    double length() const;
    // Divides this vector by its length and returns it. A zero-length
    // vector is left unchanged rather than turned into NaNs.
    Vector3& normalize();
};

Vector3 operator*(double a, const Vector3& v);
