# Everything here comes from the Debian packages listed in scripts/packages.txt.
find_package(Boost 1.74 CONFIG REQUIRED COMPONENTS context)
find_package(fmt REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(ZLIB REQUIRED)

find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)
