#!/usr/bin/env python3
"""Writes cmake/code_order.txt: the shipping program's functions in the order that they first run while the bench
launches the game, leaves it at its menu and plays a run. Run it from the project's root after the release build (it
uses that build's objects and bench) whenever much of the code has moved; a function missing from the list only lies
where it would have lain anyway."""
import os
import pathlib
import subprocess

root = pathlib.Path.cwd()
release = root / "build/release"
build = root / "build/code-order"
build.mkdir(parents=True, exist_ok=True)

# g++ instruments every function's entry. It can't instrument some files of coroutines; those are built plain and
# listed, and their functions are laid out whole after those that were seen to run.
(build / "compiler").write_text(f"""#!/bin/bash
/usr/bin/g++ "$@" -Wno-error && exit 0
plain=(); for a in "$@"; do [[ $a == -finstrument-functions ]] || plain+=("$a"); done
for a in "$@"; do [[ $a == *.cpp ]] && echo "$a" >> {build}/plain.txt; done
exec /usr/bin/g++ "${{plain[@]}}" -Wno-error
""")
(build / "compiler").chmod(0o755)
subprocess.run(["g++", "-std=c++20", "-O2", "-c", root / "cmake/code_order_hook.cpp", "-o", build / "hook.o"], check=True)
if not (build / "build.ninja").exists():
    subprocess.run(["cmake", "-S", root, "-B", build, "-G", "Ninja", "--log-level=WARNING", "-DCMAKE_BUILD_TYPE=Release",
                    f"-DCMAKE_CXX_COMPILER={build}/compiler", "-DCMAKE_CXX_FLAGS=-finstrument-functions",
                    f"-DCMAKE_EXE_LINKER_FLAGS={build}/hook.o -lpthread", "-DMARVOLUNE_ORDER_CODE=OFF"], check=True)
# Nor are they kept in the shared cache of objects.
subprocess.run(["ninja", "-C", build, "marvolune"], check=True, env=dict(os.environ, CCACHE_DISABLE="1"))

# The bench starts whichever game lies beside it.
for program in ("marvolune-bench", "marvolune-bare-window", "marvolune-drive"):
    subprocess.run(["cp", release / program, build], check=True)
if not (build / "package").exists():
    (build / "package").symlink_to(release / "package")
for old in build.glob("order.*"):
    old.unlink()
subprocess.run([build / "marvolune-bench", "memory of the game's program in a window"], check=True,
               env=dict(os.environ, CODE_ORDER_OUT=str(build / "order")))


def functions(binary):
    out = subprocess.run(["nm", "--defined-only", binary], check=True, capture_output=True, text=True).stdout
    return [(int(f[0], 16), f[2]) for f in (line.split() for line in out.splitlines()) if len(f) == 3 and f[1] in "tTwW"]


named = dict(reversed(functions(build / "marvolune")))
shipped = {name for _, name in functions(release / "marvolune")}
order, seen = [], set()


def add(name):
    # The far sides of unlikely branches stay apart, where the compiler put them.
    if name in shipped and name not in seen and ".cold" not in name:
        seen.add(name)
        order.append(name)


for run in sorted(build.glob("order.*"), key=lambda path: int(path.suffix[1:])):
    for line in run.read_text().split():
        if int(line, 16) in named:
            add(named[int(line, 16)])
plain = build / "plain.txt"
for source in sorted(set(plain.read_text().split())) if plain.exists() else []:
    relative = pathlib.Path(source).resolve().relative_to(root / "src")
    for library in ("platform", "engine", "game"):
        objects = release / f"src/CMakeFiles/{library}.dir/{relative}.o"
        if objects.exists():
            for _, name in functions(objects):
                add(name)
(root / "cmake/code_order.txt").write_text("".join(name + "\n" for name in order))
print(f"{len(order)} functions in cmake/code_order.txt")
