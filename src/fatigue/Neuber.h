#pragma once
// Tensión y deformación en la entalla por la regla de Neuber sobre la curva cíclica
// ε = s/E + (s/K′)^(1/n′), con σ > 0 la tensión nominal y Kf el factor de entalla.
namespace ejes {

// Tensión máxima en la entalla (curva monótona), MPa: Newton desde σ.
double TensionMaxEntalla(double sigma, double kf, double E, double nPrima, double kPrima);
// Rango de tensión en la entalla (curva de histéresis), MPa: Newton desde 2σ.
double RangoTensionEntalla(double sigma, double kf, double E, double nPrima, double kPrima);
// Amplitud de deformación en la entalla: (2 Kf σ)² / (2 E Δσ).
double DeformacionAmplitudEntalla(double sigma, double kf, double E, double rango);

}  // namespace ejes
