// Sprites: textured, coloured triangles. Goes with 0002, 0003 or 0004.
attribute highp vec3 position;
attribute highp vec4 color;
attribute highp vec2 texCoords;
uniform highp mat4 proj;
uniform highp mat4 view;
varying mediump vec4 colorVarying;
varying mediump vec2 texCoordv;

void main() {
  gl_Position = proj * view * vec4(position, 1.0);
  colorVarying = color;
  texCoordv = texCoords;
}
