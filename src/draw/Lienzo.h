#pragma once
// Superficie de dibujo de las pantallas, en coordenadas de usuario.
#include <cstdint>
#include <optional>
#include <string>

namespace ejes {

// Colores de 24 bits con el rojo en el byte bajo (255 rojo, 65280 verde, 16711680 azul),
// y dos colores del sistema.
using Color = uint32_t;
inline constexpr Color COLOR_FONDO = 0x8000000Fu;  // cara de botón: dibujar en él borra
inline constexpr Color COLOR_TEXTO = 0x80000012u;  // texto de botón (negro)
inline constexpr Color COLOR_ROJO = 255u;
inline constexpr Color COLOR_VERDE = 65280u;
inline constexpr Color COLOR_AZUL = 16711680u;

inline constexpr int ESTILO_CONTINUO = 0;
inline constexpr int ESTILO_DISCONTINUO = 1;
inline constexpr int ESTILO_PUNTO_RAYA = 3;

class Lienzo {
 public:
  virtual ~Lienzo() = default;

  // Rellena con el color de fondo; posición actual (0, 0); la escala se conserva.
  virtual void Cls() = 0;
  // Esquina superior izquierda (x1, y1), inferior derecha (x2, y2).
  virtual void Scale(double x1, double y1, double x2, double y2) = 0;
  virtual void Line(double x1, double y1, double x2, double y2) = 0;
  virtual void Line(double x1, double y1, double x2, double y2, Color color) = 0;
  // Contorno del rectángulo de esquinas opuestas (x1, y1) y (x2, y2).
  virtual void Caja(double x1, double y1, double x2, double y2) = 0;
  // Circunferencia completa; el radio va en unidades horizontales.
  virtual void Circle(double x, double y, double r) = 0;
  // Arco en sentido antihorario en pantalla, ángulos en radianes (0 a la derecha).
  virtual void Arco(double x, double y, double r, std::optional<Color> color, double inicio,
                    double fin) = 0;
  // Texto con su esquina superior izquierda en la posición actual; después la posición
  // pasa al borde izquierdo, una línea más abajo.
  virtual void Print(const std::string& texto) = 0;
  // Número con el formato de los campos, con espacio (o signo) delante y espacio detrás.
  void PrintNumero(double valor);

  virtual void SetDrawStyle(int estilo) = 0;
  virtual int DrawStyle() const = 0;
  virtual void SetDrawWidth(int ancho) = 0;
  virtual int DrawWidth() const = 0;
  virtual void SetForeColor(Color color) = 0;
  virtual Color ForeColor() const = 0;

  // Medidas de un texto tal como lo escribe Print, en unidades de usuario (positivas).
  virtual double TextWidth(const std::string& texto) const = 0;
  virtual double TextHeight() const = 0;
  // Escala actual: esquina superior izquierda y extensión (negativa si el eje crece al revés
  // que en pantalla).
  virtual double ScaleLeft() const = 0;
  virtual double ScaleTop() const = 0;
  virtual double ScaleWidth() const = 0;
  virtual double ScaleHeight() const = 0;
  // Tamaño de la superficie en píxeles.
  virtual int AnchoPx() const = 0;
  virtual int AltoPx() const = 0;

  virtual double CurrentX() const = 0;
  virtual double CurrentY() const = 0;
  virtual void SetCurrent(double x, double y) = 0;
};

}  // namespace ejes
