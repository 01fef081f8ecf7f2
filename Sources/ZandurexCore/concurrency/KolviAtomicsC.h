/*
 * A 64-bit atomic cell behind a plain C interface. Memory orders are passed at
 * run time as the standard memory-order numbers: 0 relaxed, 1 consume,
 * 2 acquire, 3 release, 4 acquire-release, 5 sequentially consistent. A number
 * an operation cannot use counts as relaxed.
 *
 * Cells are not checked: pass only cells made by kolvi_atomic64_create and not
 * yet destroyed.
 */
#ifndef KOLVI_ATOMICS_C_H
#define KOLVI_ATOMICS_C_H

#include <stdbool.h>
#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

/* A new heap cell holding the value, or NULL when it cannot be allocated.
 * Release it with kolvi_atomic64_destroy. */
int64_t *kolvi_atomic64_create(int64_t initial);

/* Frees the cell; NULL is ignored. */
void kolvi_atomic64_destroy(int64_t *cell);

/* Orders 1 and 2 acquire, 5 is sequentially consistent. */
int64_t kolvi_atomic64_load(int64_t *cell, int32_t order);

/* Order 3 releases, 5 is sequentially consistent. */
void kolvi_atomic64_store(int64_t *cell, int64_t value, int32_t order);

/* Writes the value, answers the previous one. Orders 1..5 as numbered. */
int64_t kolvi_atomic64_exchange(int64_t *cell, int64_t value, int32_t order);

/* Adds with two's-complement wrap-around, answers the previous value. */
int64_t kolvi_atomic64_fetch_add(int64_t *cell, int64_t delta, int32_t order);

/* Strong compare-and-exchange. On a mismatch the cell is unchanged, the value
 * found is written to *expected and the answer is false. A failure order of 3
 * or 4 counts as relaxed. */
bool kolvi_atomic64_compare_exchange(int64_t *cell, int64_t *expected, int64_t desired,
                                     int32_t success_order, int32_t failure_order);

#ifdef __cplusplus
}
#endif

#endif /* KOLVI_ATOMICS_C_H */
