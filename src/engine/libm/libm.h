/* What musl's float trigonometry below needs from its internal libm.h: the
 * word access macros, the evaluation barrier and the kernels' prototypes.
 * The bodies are musl 1.2.2's (src/math), unchanged, MIT licensed: see
 * COPYRIGHT. */
#ifndef OWC_LIBM_H
#define OWC_LIBM_H

#include <float.h>
#include <math.h>
#include <stdint.h>

#define predict_true(x) __builtin_expect(!!(x), 1)
#define predict_false(x) __builtin_expect(x, 0)

/* Raises the floating-point flags an expression would; no effect on values. */
#define FORCE_EVAL(x)                 \
  do {                                \
    volatile __typeof__(x) owc_sink_; \
    owc_sink_ = (x);                  \
    (void)owc_sink_;                  \
  } while (0)

#define GET_FLOAT_WORD(w, d) \
  do {                       \
    union {                  \
      float f;               \
      uint32_t i;            \
    } owc_u_ = {d};          \
    (w) = owc_u_.i;          \
  } while (0)

#define SET_FLOAT_WORD(d, w) \
  do {                       \
    union {                  \
      float f;               \
      uint32_t i;            \
    } owc_u_;                \
    owc_u_.i = (w);          \
    (d) = owc_u_.f;          \
  } while (0)

__attribute__((__visibility__("hidden"))) int __rem_pio2_large(double*, double*, int, int, int);
__attribute__((__visibility__("hidden"))) int __rem_pio2f(float, double*);
__attribute__((__visibility__("hidden"))) float __sindf(double);
__attribute__((__visibility__("hidden"))) float __cosdf(double);

#endif
