#pragma once
#include <QtCore/QPointF>

#include <array>
#include <vector>

// Where the pips of a face showing Count (1..6) lie, in face coordinates, as on
// a real die; Inset is how far the corner pips sit from the face's edges.
std::vector<QPointF> PipLayout(int Count, double Inset);

// Whether the face point (U, V) lies on one of the pips centred at Centres.
bool OnPip(double U, double V, const std::vector<QPointF> &Centres, double Radius);

// The faces seen on the die whose top shows Value (1..6): top, left, right.
std::array<int, 3> VisibleFaces(int Value);
